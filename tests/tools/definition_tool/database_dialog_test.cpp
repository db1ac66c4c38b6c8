// "From Database..." on a real display, driven through its own controls
// while OpenForm waits, against the SQLite file of the import's tests
// (tests/tools/import/fixtures/sqlite.sql) through Wine's odbc32.dll, the
// i386 driver manager and the SQLite driver.
#include "database_resource_ids.h"
#include "resource_ids.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"
#include "tool_dialog_fixture.h"
#include "tools/import/database_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr const char* germanTitle = "Datenbank-Definitionswerkzeug";

std::wstring wideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
std::wstring wideOf(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A file's ANSI bytes as the dialog shows them.
std::wstring fromAnsi(const std::string& bytes)
{
    std::wstring wide(bytes.size(), L'\0');
    wide.resize(std::size_t(
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), wide.data(), int(wide.size()))));
    return wide;
}

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& separator)
{
    std::vector<std::wstring> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(separator, at)) != std::wstring::npos; at = next + separator.size())
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

BOOL CALLBACK addShownText(HWND child, LPARAM all)
{
    wchar_t text[2048] = {};
    GetWindowTextW(child, text, int(std::size(text)));
    *reinterpret_cast<std::wstring*>(all) += std::wstring(L"\n") + text;
    return TRUE;
}

// Every text that the dialog's windows show.
std::wstring shownTexts(HWND dialog)
{
    std::wstring texts = DialogRobot(dialog).title();
    EnumChildWindows(dialog, addShownText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

class DatabaseDialog : public ToolDialog {
protected:
    void SetUp() override
    {
        ToolDialog::SetUp();
        ASSERT_TRUE(fileBytes(programPath(sqlitePath()))) << "no SQLite database: run scripts/setup.sh";
    }
};

// From Database... pressed: its dialog, connected to `connection`.
DialogRobot connected(const DialogRobot& robot, const std::u16string& connection)
{
    robot.press(IDC_FROM_DATABASE);
    const DialogRobot database(robot.waitForOwnedWindow());
    EXPECT_NE(database.window(), nullptr) << "no dialog";
    EXPECT_FALSE(database.enabled(IDOK)) << "no table yet";
    database.setText(IDC_DATABASE_SOURCE, wideOf(connection));
    database.press(IDC_DATABASE_CONNECT);
    return database;
}

// The table chosen, and its fields there to take.
void choose(const DialogRobot& database, const std::u16string& table)
{
    database.pick(IDC_DATABASE_TABLES, wideOf(table));
    EXPECT_TRUE(waitUntil([&] { return database.enabled(IDOK); })) << "no fields to take";
}

void pressOk(const DialogRobot& database)
{
    database.press(IDOK);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(database.window()); })) << "the dialog stays";
}

} // namespace

TEST_F(DatabaseDialog, EachTableThenOkWritesWhatFielddefImportWrites)
{
    const struct {
        std::u16string table;
        const char* fixture; // what fielddef-import --odbc writes for it (database_import_test.cpp)
    } cases[] = {
        {u"every type", "sqlite-every-type.ttx"},
        {u"B\u00FCcher und \u00C4hnliches", "sqlite-books.ttx"},
        {u"empty", "sqlite-empty.ttx"},
        {u"awkward; names", "sqlite-awkward-names.ttx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::wstring target = scratch(wideOf(std::string(c.fixture)));
        const std::string result = run([&](DialogRobot& robot) {
            const DialogRobot database = connected(robot, sqliteConnection());
            EXPECT_EQ(database.listItems(IDC_DATABASE_TABLES),
                      (std::vector<std::wstring>{L"every type", L"B\u00FCcher und \u00C4hnliches", L"empty",
                                                 L"awkward; names"}))
                << "in the driver's order";
            choose(database, c.table);
            // The preview is the rows the file gets, in the grid's columns.
            const std::vector<std::wstring> lines = split(fromAnsi(expectedDefinitions(c.fixture)), L"\r\n");
            ASSERT_EQ(database.rowCount(IDC_DATABASE_COLUMNS), int(lines.size()) - 2) << "a comment, then the rows";
            for (int row = 0; row < database.rowCount(IDC_DATABASE_COLUMNS); ++row) {
                std::vector<std::wstring> cells = split(lines[std::size_t(row) + 1], L"\t");
                if (cells[1] != L"string")
                    cells.insert(cells.begin() + 2, L""); // no length
                cells.resize(4);
                const int columns[] = {DATABASE_COLUMN_NAME, DATABASE_COLUMN_TYPE, DATABASE_COLUMN_LENGTH,
                                       DATABASE_COLUMN_SAMPLE};
                for (std::size_t i = 0; i < cells.size(); ++i)
                    EXPECT_EQ(database.cell(IDC_DATABASE_COLUMNS, row, columns[i]), cells[i]) << "row " << row;
            }
            pressOk(database);
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), int(lines.size()) - 2);
            EXPECT_EQ(robot.text(IDC_FILE), L"") << "no file offered: OK asks where";
            saveAs(robot, target);
        });
        EXPECT_EQ(wideOf(result), target);
        EXPECT_EQ(fileBytes(target), expectedDefinitions(c.fixture));
    }
}

TEST_F(DatabaseDialog, ThePreviewShowsTheDatabasesTypesAndTheNotes)
{
    run([&](DialogRobot& robot) {
        const DialogRobot database = connected(robot, sqliteConnection());
        choose(database, u"every type");
        EXPECT_EQ(database.heading(IDC_DATABASE_COLUMNS, DATABASE_COLUMN_DATABASE_TYPE), L"Database Type");
        EXPECT_EQ(database.cell(IDC_DATABASE_COLUMNS, 9, DATABASE_COLUMN_NAME), L"amount");
        EXPECT_EQ(database.cell(IDC_DATABASE_COLUMNS, 9, DATABASE_COLUMN_DATABASE_TYPE), L"DECIMAL(10,2)");
        EXPECT_EQ(database.text(IDC_DATABASE_NOTES),
                  L"note: column 'big': a 64-bit integer: number, since the driver has none (exact to 2^53)\r\n"
                  L"note: column 'shape': the driver gives no length: 255");
        // The picture of docs/definition-tool.md.
        EXPECT_TRUE(saveScreenshot(database.window(), wideOf(programPath(FIELDDEF_SCREENSHOT))));
        choose(database, u"empty");
        EXPECT_EQ(database.text(IDC_DATABASE_NOTES), L"note: no rows: the fields have no samples");
        database.press(IDCANCEL);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(database.window()); }));
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0) << "Cancel takes nothing";
        robot.press(IDCANCEL);
    });
}

TEST_F(DatabaseDialog, ADataSourceThatCannotBeReachedSaysWhyWithoutThePassword)
{
    const struct {
        const char* label;
        std::u16string typed;
        std::wstring message; // our sentence and the first of the driver's records
    } cases[] = {
        {"a database file that is not there", u"Driver=SQLite3;Database=/nonexistent/x.db;NoCreat=1;PWD=s3cret",
         L"Cannot connect to the data source 'DRIVER=SQLite3, DATABASE=/nonexistent/x.db'.\n\nHY000 "},
        {"a data source's name that none has", u"No Such Source",
         L"Cannot connect to the data source 'DSN=No Such Source'.\n\nIM002 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        run([&](DialogRobot& robot) {
            const DialogRobot database = connected(robot, c.typed);
            HWND refusal = database.waitForOwnedWindow();
            ASSERT_NE(refusal, nullptr) << "no message";
            const std::wstring message = DialogRobot::messageText(refusal);
            EXPECT_TRUE(message.starts_with(c.message)) << std::string(message.begin(), message.end());
            EXPECT_EQ(message.find(L"s3cret"), std::wstring::npos);
            DialogRobot(refusal).press(IDOK);
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
            EXPECT_TRUE(database.listItems(IDC_DATABASE_TABLES).empty());
            EXPECT_FALSE(database.enabled(IDOK));
            database.press(IDCANCEL);
            EXPECT_TRUE(waitUntil([&] { return !IsWindow(database.window()); }));
            robot.press(IDCANCEL);
        });
    }
}

TEST_F(DatabaseDialog, APasswordIsNeitherShownNorWritten)
{
    const std::wstring target = scratch(L"every type.ttx");
    const std::string result = run([&](DialogRobot& robot) {
        const DialogRobot database = connected(robot, sqliteConnection() + u";PWD=s3cret");
        choose(database, u"every type");
        EXPECT_EQ(database.text(IDC_DATABASE_SOURCE), wideOf(sqliteConnection()) + L";PWD=***");
        EXPECT_EQ(shownTexts(database.window()).find(L"s3cret"), std::wstring::npos);
        database.press(IDC_DATABASE_CONNECT); // again, with the password kept for the dialog
        choose(database, u"every type");
        pressOk(database);
        EXPECT_EQ(shownTexts(robot.window()).find(L"s3cret"), std::wstring::npos);
        saveAs(robot, target);
    });
    EXPECT_EQ(wideOf(result), target);
    EXPECT_EQ(fileBytes(target), expectedDefinitions("sqlite-every-type.ttx")) << "the comment names no password";
}

TEST_F(DatabaseDialog, UnsavedRowsAreAskedAboutFirst)
{
    run([&](DialogRobot& robot) {
        addField(robot, threeFields()[1]);
        for (const int answer : {IDCANCEL, IDNO}) {
            robot.press(IDC_FROM_DATABASE);
            HWND question = robot.waitForOwnedWindow();
            ASSERT_NE(question, nullptr) << "no question";
            EXPECT_EQ(DialogRobot::messageText(question),
                      L"The fields have changes that are not saved. Do you want to save them first?");
            DialogRobot(question).press(answer);
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
        }
        const DialogRobot database(robot.waitForOwnedWindow());
        ASSERT_NE(database.window(), nullptr) << "No goes on to the dialog";
        EXPECT_EQ(database.title(), L"From Database");
        database.press(IDCANCEL);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(database.window()); }));
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Amount") << "nothing taken, nothing lost";
        robot.selectRow(IDC_FIELDS, 0);
        robot.press(IDC_REMOVE);
        robot.press(IDCANCEL);
    });
}

TEST_F(DatabaseDialog, SpeaksTheToolsLanguage)
{
    run(
        [&](DialogRobot& robot) {
            EXPECT_EQ(robot.text(IDC_FROM_DATABASE), L"Aus Daten&bank...");
            const DialogRobot database = connected(robot, sqliteConnection());
            EXPECT_EQ(database.title(), L"Aus Datenbank");
            EXPECT_EQ(database.text(IDC_DATABASE_CONNECT), L"&Verbinden");
            EXPECT_EQ(database.text(IDCANCEL), L"Abbrechen");
            EXPECT_EQ(database.heading(IDC_DATABASE_COLUMNS, DATABASE_COLUMN_SAMPLE), L"Beispielwert");
            choose(database, u"empty");
            EXPECT_EQ(database.text(IDC_DATABASE_NOTES), L"Anmerkung: no rows: the fields have no samples")
                << "the import's words are its own";
            std::string picture = FIELDDEF_SCREENSHOT;
            picture.replace(picture.size() - 4, 4, "-German.png");
            EXPECT_TRUE(saveScreenshot(database.window(), wideOf(programPath(picture))));
            database.press(IDCANCEL);
            EXPECT_TRUE(waitUntil([&] { return !IsWindow(database.window()); }));
            robot.press(IDCANCEL);
        },
        germanTitle);
}
