// fielddef-tool.exe as a designer or a script starts it: beside the
// pmddt32.dll it loads, its standard output and errors redirected to a
// pipe, its dialog a window of its own process.
#include "fielddef_version.h"
#include "resource_ids.h"
#include "support/gui/dialog_robot.h"
#include "support/program_run.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace fielddef::testing;

namespace {

constexpr unsigned long saved = 0;
constexpr unsigned long notSaved = 1;
constexpr unsigned long usageError = 64;
constexpr unsigned long cannotStart = 69;

const std::wstring title = L"Database Definition Tool";

std::filesystem::path toolDirectory() { return programPath(FIELDDEF_DEFINITION_TOOL_DIR); }

class ToolProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tool_program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    std::filesystem::path scratch(const std::wstring& name) const { return scratch_ / name; }

    // The program beside the tool with `arguments`, its dialog under `drive`.
    static ProgramRun runWithDialog(const std::wstring& arguments, const std::function<void(DialogRobot&)>& drive)
    {
        ProgramRun run;
        driveProgramDialog(
            title, [&] { run = runProgram(quoted((toolDirectory() / L"fielddef-tool.exe").wstring()) + arguments); },
            drive);
        return run;
    }

private:
    std::filesystem::path scratch_;
};

} // namespace

TEST_F(ToolProgram, OkSavesTheFileGivenAndPrintsItsPath)
{
    const std::filesystem::path file = scratch(L"orders.ttx");
    std::filesystem::copy_file(testDataPath("definitions/fixtures/comments.ttx"), file);
    const ProgramRun run = runWithDialog(L" " + quoted(file.wstring()), [&](DialogRobot& robot) {
        ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 2; })) << "the file's two fields";
        EXPECT_EQ(robot.text(IDC_FILE), file.wstring());
        robot.press(IDOK);
    });
    EXPECT_EQ(run.exitCode, saved) << run.output;
    EXPECT_EQ(run.output, file.string() + "\n");
}

TEST_F(ToolProgram, CancelSavesNothingAndSaysSo)
{
    const std::filesystem::path file = scratch(L"new.ttx");
    const ProgramRun run = runWithDialog(L" " + quoted(file.wstring()), [&](DialogRobot& robot) {
        EXPECT_EQ(robot.text(IDC_FILE), file.wstring()) << "a new file of that name";
        robot.press(IDCANCEL);
    });
    EXPECT_EQ(run.exitCode, notSaved) << run.output;
    EXPECT_EQ(run.output, "fielddef-tool: no file was saved\n");
    EXPECT_FALSE(std::filesystem::exists(file));

    const ProgramRun newRows = runWithDialog(L"", [&](DialogRobot& robot) {
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        EXPECT_EQ(robot.text(IDC_FILE), L"");
        robot.press(IDCANCEL);
    });
    EXPECT_EQ(newRows.exitCode, notSaved) << newRows.output;
}

TEST_F(ToolProgram, CommandLinesThatOpenNoDialog)
{
    const struct {
        const wchar_t* arguments;
        unsigned long exitCode;
        std::string output;
    } cases[] = {
        {L"--version", 0, "fielddef-tool " FIELDDEF_VERSION_TEXT "\n"},
        // More than one file, and options it does not have.
        {L"a.ttx b.ttx", usageError, "usage: fielddef-tool [FILE]\n       fielddef-tool --version\n"},
        {L"--help", usageError, "usage: fielddef-tool [FILE]\n       fielddef-tool --version\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run =
            runProgram(quoted((toolDirectory() / L"fielddef-tool.exe").wstring()) + L" " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << std::filesystem::path(c.arguments).string();
        EXPECT_EQ(run.output, c.output) << std::filesystem::path(c.arguments).string();
    }
}

TEST_F(ToolProgram, WithoutTheToolBesideItCannotStart)
{
    // The program alone in a folder: the pmddt32.dll of the current
    // directory, or of the system's search, is never taken for the tool.
    const std::filesystem::path alone = scratch(L"fielddef-tool.exe");
    std::filesystem::copy_file(toolDirectory() / L"fielddef-tool.exe", alone);
    const ProgramRun run = runProgram(quoted(alone.wstring()));
    EXPECT_EQ(run.exitCode, cannotStart) << run.output;
    EXPECT_EQ(run.output, "fielddef-tool: the definition tool cannot be started: " +
                              scratch(L"pmddt32.dll").string() + " cannot be loaded\n");
}
