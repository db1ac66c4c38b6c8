// End to end: "Create File..." through DbHandleUIPropertyRequest starts the
// real definition tool; a designer makes a file of three fields in it, and
// the logon on the path it gave back sees those fields and samples.
#include "foundation/status.h"
#include "host/host_records.h"
#include "host/host_session.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "resources/builtin_texts.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/language_packs.h"
#include "support/resource_module_checks.h"
#include "support/test_data.h"
#include "support/tool_text_tables.h"

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::int32_t typeString = 11;
constexpr std::int32_t typeCurrency = 7;
constexpr std::int32_t typeDate = 9;

// The driver searches the built tool's own directory only.
class CreateFileButton : public ReportDesignTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        allowModuleToStay(u"pmddt32.dll"); // the driver never unloads the tool
        const std::string directory = programPath(FIELDDEF_DEFINITION_TOOL_DIR);
        searchPath_ = std::u16string(directory.begin(), directory.end());
        const HostInitInfo info{16, 0, 0, searchPath_.c_str()};
        EXPECT_EQ(driver.call("DbInitialize", &info, nullptr, nullptr), DbStatusOk);

        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        directory_ = std::filesystem::path(temp) / "fielddef_create_file";
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(directory_);
        ReportDesignTest::TearDown();
    }

    // Presses "Create File..." for a host of `language`.
    std::uint32_t pressCreateFile(HostCollection** answer, const char16_t* language = u"en")
    {
        return driver.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, language, nullptr, answer,
                           nullptr);
    }

    std::filesystem::path directory_;

private:
    std::u16string searchPath_;
};

std::u16string updatedPath(const HostCollection* answer)
{
    if (!answer || answer->count != 1 || !answer->entries[0]->subProperties ||
        answer->entries[0]->subProperties->count != 2)
        return u"(no update)";
    const HostProperty* value = answer->entries[0]->subProperties->entries[1];
    return static_cast<const char16_t*>(value->value->payload);
}

} // namespace

TEST_F(CreateFileButton, TheLogonReadsTheFileTheToolMade)
{
    const std::wstring target = (directory_ / L"orders.ttx").wstring();
    HostCollection* answer = nullptr;
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Database Definition Tool",
        [&] { status = pressCreateFile(&answer); },
        [&](DialogRobot& robot) {
            for (const TypedField& field : threeFields())
                addField(robot, field);
            saveAs(robot, target);
        });
    ASSERT_EQ(status, DbStatusOk);
    ASSERT_NE(answer, nullptr) << "the tool gave back no path";
    const std::u16string path = updatedPath(answer);
    EXPECT_EQ(path, std::u16string(target.begin(), target.end()));
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    EXPECT_TRUE(driver.userInterfaceCalls().empty()) << "the driver had nothing to say";

    const HostLogon logon(u"Field Definition File", path);
    const LogonResult result = logOn(logon, u"");
    ASSERT_EQ(result.status, DbStatusOk) << std::string(result.errorText.begin(), result.errorText.end());
    EXPECT_EQ(tableNames(result.session), std::vector<std::u16string>{u"orders"});
    EXPECT_EQ(tableFields(result.session), (std::vector<Field>{{u"Customer", typeString, 82},
                                                               {u"Amount", typeCurrency, 0},
                                                               {u"OrderDate", typeDate, 0}}));
    void* rowset = executeQuery(result.session);
    EXPECT_EQ(readRecord(rowset, 1), DbStatusOk);
    EXPECT_EQ(readColumn(rowset, {16, 1, 1, nullptr}), u"Vins et alcools Chevalier");
    EXPECT_EQ(readColumn(rowset, {16, 1, 2, nullptr}), u"12.50");
    EXPECT_EQ(readColumn(rowset, {16, 1, 3, nullptr}), u"2024-01-31");
    closeRowset(rowset);
    logOff(result.session);
}

TEST_F(CreateFileButton, CancelInTheToolGivesNoAnswer)
{
    HostCollection* answer = reinterpret_cast<HostCollection*>(0x1);
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Database Definition Tool",
        [&] { status = pressCreateFile(&answer); },
        [&](DialogRobot& robot) { robot.press(IDCANCEL); });
    EXPECT_EQ(status, DbStatusOk);
    EXPECT_EQ(answer, reinterpret_cast<HostCollection*>(0x1)) << "the answer is left untouched";
}

TEST_F(CreateFileButton, AGermanHostGetsTheToolInGerman)
{
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Datenbank-Definitionswerkzeug", // the German pack's title for the tool
        [&] {
            HostCollection* answer = nullptr;
            status = pressCreateFile(&answer, u"de");
        },
        [&](DialogRobot& robot) {
            EXPECT_EQ(robot.text(IDCANCEL), L"Abbrechen");
            robot.press(IDCANCEL);
        });
    EXPECT_EQ(status, DbStatusOk);
}

namespace {

// A host language code and the pack that serves it; none for the driver's
// built-in English.
struct HostLanguage {
    std::u16string code;
    std::u16string pack;
};

// Every pack's own code, a regional code that falls back to its pack, and
// Chinese of no script, which no pack serves.
std::vector<HostLanguage> hostLanguages()
{
    std::vector<HostLanguage> languages;
    for (const char* pack : languagePacks)
        languages.push_back({widen(pack), widen(pack)});
    languages.push_back({u"es_mx", u"es"});
    languages.push_back({u"zh", u""});
    return languages;
}

// The driver's tool title in the language of the pack (message 17).
std::u16string toolTitleOf(const HostLanguage& language)
{
    return language.pack.empty() ? std::u16string(u"" FIELDDEF_TEXT_17)
                                 : stringTableEntry(resourceModulePath(u"fielddef", language.pack), 17);
}

// A title as the tool receives it from the driver: through the ANSI code
// page, which may not hold it.
std::u16string throughAnsiCodePage(const std::u16string& title)
{
    const std::string ansi = platform::toAnsi(title.c_str(), title.size());
    return platform::fromAnsi(ansi.c_str(), ansi.size());
}

// Texts in characters of their own script, as they must reach the dialog.
struct OwnCharacters {
    std::wstring cancel;
    std::wstring sampleHeading;
};
const std::map<LANGID, OwnCharacters> ownCharacters = {
    {0x0411, {L"\u30AD\u30E3\u30F3\u30BB\u30EB", L"\u30B5\u30F3\u30D7\u30EB\u5024"}}, // Japanese
    {0x0804, {L"\u53D6\u6D88", L"\u793A\u4F8B\u503C"}},                                 // Simplified Chinese
    {0x0404, {L"\u53D6\u6D88", L"\u7BC4\u4F8B\u503C"}},                                 // Traditional Chinese
};

std::wstring wideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// The verdict of a row without a name, the fifth fault of a row.
constexpr UINT emptyNameVerdict = IDS_VERDICT_BASE + 4;

} // namespace

// The driver passes the tool its title in the host's language, and the tool
// answers in that language: every control, heading and verdict from the
// tool's table of it. A title the ANSI code page cannot hold arrives
// changed, names no language, and the user's interface language decides
// (this test runs again with the code pages of Japan, China and Poland).
TEST_F(CreateFileButton, EveryHostLanguageGetsTheToolInItsOwnLanguage)
{
    const ToolTextTables tables(FIELDDEF_DEFINITION_TOOL_DIR);
    ASSERT_TRUE(tables.loaded()) << "pmddt32.dll not found";
    const std::filesystem::path pictures = programPath(FIELDDEF_SCREENSHOT_DIR);
    std::filesystem::create_directories(pictures);
    for (const HostLanguage& language : hostLanguages()) {
        SCOPED_TRACE(std::string(language.code.begin(), language.code.end()));
        const std::u16string title = toolTitleOf(language);
        const std::u16string received = throughAnsiCodePage(title);
        const LANGID shown = received == title ? tables.titled(wideOf(title)) : GetUserDefaultUILanguage();
        const ToolTextTable texts = tables.table(shown);
        ASSERT_FALSE(texts.empty()) << "no table of language " << std::hex << shown;
        driveDialog(
            wideOf(received),
            [&] {
                HostCollection* answer = nullptr;
                EXPECT_EQ(pressCreateFile(&answer, language.code.c_str()), DbStatusOk);
            },
            [&](DialogRobot& robot) {
                for (const auto& [id, text] : texts) {
                    if (id >= IDS_CONTROL_BASE) {
                        EXPECT_EQ(robot.text(int(id - IDS_CONTROL_BASE)), text) << "control " << id - IDS_CONTROL_BASE;
                    }
                }
                for (int column = COLUMN_NAME; column <= COLUMN_VERDICT; ++column)
                    EXPECT_EQ(robot.heading(IDC_FIELDS, column), texts.at(IDS_COLUMN_BASE + column))
                        << "column " << column;
                if (const auto own = ownCharacters.find(shown); own != ownCharacters.end()) {
                    EXPECT_EQ(robot.text(IDCANCEL), own->second.cancel);
                    EXPECT_EQ(robot.heading(IDC_FIELDS, COLUMN_SAMPLE), own->second.sampleHeading);
                }
                robot.press(IDC_ADD);
                EXPECT_TRUE(waitUntil([&] {
                    return robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT) == texts.at(emptyNameVerdict);
                })) << "the verdict of a row without a name";
                const std::string picture = "definition-tool-" + std::string(language.code.begin(), language.code.end()) +
                                            "-" + std::to_string(GetACP()) + ".png";
                EXPECT_TRUE(saveScreenshot(robot.window(), (pictures / picture).wstring()));
                robot.press(IDC_REMOVE); // nothing left to ask about
                robot.press(IDCANCEL);
            });
    }
}
