// OpenFormForFile, the tool opened on a given file, called as
// fielddef-tool.exe calls it: pmddt32.dll loaded by its full path, the
// entry point found by its name, the dialog driven on a real display.
#include "read_back.h"
#include "resource_ids.h"
#include "support/current_directory.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace fielddef::testing;

namespace {

using OpenFormForFileFunction = int(WINAPI*)(const wchar_t*, wchar_t*, unsigned);

constexpr unsigned resultChars = 260;
constexpr wchar_t guardChar = 0xBDBD;
const std::wstring englishTitle = L"Database Definition Tool";

std::wstring wideOf(const std::string& text) { return std::filesystem::path(text).wstring(); }

class ToolForFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::wstring module = wideOf(programPath(FIELDDEF_DEFINITION_TOOL_DIR "/pmddt32.dll"));
        HMODULE tool = LoadLibraryW(module.c_str());
        open_ = tool ? reinterpret_cast<OpenFormForFileFunction>(
                           reinterpret_cast<void*>(GetProcAddress(tool, "OpenFormForFile")))
                     : nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(open_, nullptr) << "pmddt32.dll or its OpenFormForFile not found";
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tool_for_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    std::wstring scratch(const std::wstring& name) const { return (scratch_ / name).wstring(); }
    const std::filesystem::path& scratchDirectory() const { return scratch_; }

    // OpenFormForFile on `file` (null for none) under `drive`; the text it
    // left in the result.
    std::wstring run(const wchar_t* file, const std::function<void(DialogRobot&)>& drive,
                     const std::wstring& title = englishTitle)
    {
        std::vector<wchar_t> result(resultChars + 16, guardChar);
        int answer = -1;
        driveDialog(title, [&] { answer = open_(file, result.data(), resultChars); }, drive);
        for (std::size_t i = resultChars; i < result.size(); ++i)
            EXPECT_EQ(result[i], guardChar) << "written past the result at " << i;
        const std::size_t length = wcsnlen(result.data(), resultChars);
        EXPECT_LT(length, resultChars) << "no NUL within the result";
        EXPECT_EQ(answer, length > 0 ? 1 : 0);
        return std::wstring(result.data(), length);
    }

    static inline OpenFormForFileFunction open_ = nullptr;

private:
    std::filesystem::path scratch_;
};

} // namespace

TEST_F(ToolForFile, OpensTheFileGivenAndOkWritesItBack)
{
    const std::wstring original = wideOf(testDataPath("definitions/fixtures/comments.ttx"));
    const std::wstring copy = scratch(L"comments.ttx");
    std::filesystem::copy_file(original, copy);
    // The file by its full path, and by one relative to the current directory.
    const struct {
        const char* label;
        std::wstring given;
    } cases[] = {{"full path", copy}, {"relative path", L"comments.ttx"}};
    const CurrentDirectory inScratch(scratchDirectory().u16string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::wstring result = run(c.given.c_str(), [&](DialogRobot& robot) {
            ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 2; })) << "the file's two fields";
            EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Qty");
            EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"Note");
            EXPECT_EQ(robot.text(IDC_FILE), copy) << "OK writes back to the file opened";
            robot.press(IDOK); // without asking: the file replaced is the one opened
        });
        EXPECT_EQ(result, copy);
        EXPECT_EQ(fileBytes(copy), fileBytes(original));
    }
}

TEST_F(ToolForFile, AFileNotThereYetIsTheOneOkWrites)
{
    const std::wstring target = scratch(L"new.ttx");
    const std::wstring result = run(target.c_str(), [&](DialogRobot& robot) {
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        EXPECT_EQ(robot.text(IDC_FILE), target);
        EXPECT_EQ(robot.ownedWindow(), nullptr) << "no refusal: the file is the one to make";
        addField(robot, threeFields()[1]);
        robot.press(IDOK);
    });
    EXPECT_EQ(result, target);
    EXPECT_EQ(readBack(std::u16string(target.begin(), target.end())),
              (std::vector<ReadField>{{u"Amount", 7, 0, u"12.50"}}));
}

TEST_F(ToolForFile, NoFileGivesNewRowsAndCancelWritesNothing)
{
    for (const wchar_t* none : {static_cast<const wchar_t*>(nullptr), L""}) {
        SCOPED_TRACE(none ? "empty" : "null");
        const std::wstring result = run(none, [&](DialogRobot& robot) {
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
            EXPECT_EQ(robot.text(IDC_FILE), L"");
            robot.press(IDCANCEL);
        });
        EXPECT_EQ(result, L"");
    }
}

TEST_F(ToolForFile, AFileThatCannotBeOpenedIsRefusedOverNewRows)
{
    // A folder of that name: there, but no file to read.
    const std::wstring folder = scratch(L"folder.ttx");
    std::filesystem::create_directory(folder);
    const std::wstring result = run(folder.c_str(), [&](DialogRobot& robot) {
        HWND refusal = robot.waitForOwnedWindow();
        ASSERT_NE(refusal, nullptr) << "Open's refusal";
        EXPECT_NE(DialogRobot::messageText(refusal).find(folder), std::wstring::npos);
        DialogRobot(refusal).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        EXPECT_EQ(robot.text(IDC_FILE), L"") << "OK never writes over what the tool could not read";
        robot.press(IDCANCEL);
    });
    EXPECT_EQ(result, L"");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ToolForFile, AResultTooSmallForAPathOpensNoTool)
{
    // The tool returns at once: no dialog waits for a user.
    for (const unsigned chars : {1u, resultChars - 1}) {
        SCOPED_TRACE(chars);
        std::vector<wchar_t> result(resultChars, guardChar);
        EXPECT_EQ(open_(nullptr, result.data(), chars), 0);
        EXPECT_EQ(result[0], L'\0');
        EXPECT_EQ(result[1], guardChar);
    }
    EXPECT_EQ(open_(nullptr, nullptr, resultChars), 0);
}

// Run on its own with a French user interface: the tool's own title and
// texts in the user's language, as the driver's would be for a French host.
class FrenchInterface : public ToolForFile {};

TEST_F(FrenchInterface, OpensInTheUsersLanguage)
{
    const std::wstring result = run(
        nullptr,
        [&](DialogRobot& robot) {
            EXPECT_EQ(robot.text(IDC_ADD), L"&Ajouter");
            robot.press(IDCANCEL);
        },
        L"Outil de définition de base de données");
    EXPECT_EQ(result, L"");
}
