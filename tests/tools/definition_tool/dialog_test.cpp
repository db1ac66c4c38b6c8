// The definition tool's dialog on a real display, driven through its own
// controls while OpenForm waits, as the driver calls it.
#include "read_back.h"
#include "file_check.h"
#include "file_fix.h"
#include "line_fix.h"
#include "tool_dialog_fixture.h"
#include "tool_dialog_languages.h"
#include "definitions/field_keywords.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "window_memory.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/sparse_file.h"
#include "support/test_data.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;
using fielddef::tool::windowMemoryKey;

namespace {

// Widens each char by itself, which is right for ASCII only. Text in UTF-8 goes through fromUtf8.
std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// UTF-16 needs no more units than UTF-8 has bytes, so a buffer of that many units is large enough,
// and it is cut to the count converted afterwards. Empty text stays empty.
std::wstring fromUtf8(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(std::size_t(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size()))));
    return wide;
}

// The fields of a saved file as the reader finds them, for tests where the exact bytes do not
// matter.
std::vector<ReadField> driverFields(const std::wstring& path)
{
    return readBack(std::u16string(path.begin(), path.end()));
}

} // namespace

// The whole way from an empty grid to a saved file. OK is disabled until there is a field, and the
// path that OpenForm returns is the file written.
TEST_F(ToolDialog, CreatesAFileOfThreeFields)
{
    const std::wstring target = scratch(L"orders.ttx");
    const std::string result = run([&](DialogRobot& robot) {
        EXPECT_FALSE(robot.enabled(IDOK)) << "no field yet";
        for (const TypedField& field : threeFields())
            addField(robot, field);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(robot.cell(IDC_FIELDS, row, COLUMN_VERDICT), L"OK") << "row " << row;
        // The rows are Customer, Amount and OrderDate. Other tests take the second, a currency, as
        // their one acceptable row.
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_LENGTH), L"40");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_TYPE), L"currency");
        EXPECT_TRUE(robot.enabled(IDOK));
        saveAs(robot, target);
    });
    EXPECT_EQ(wideOf(result), target);
    // The string line has four columns and the other two have three, because a type without a
    // length has no empty column for it.
    EXPECT_EQ(fileBytes(target), "; Made by the Database Definition Tool (pmddt32.dll)\r\n"
                                 "Customer\tstring\t40\tVins et alcools Chevalier\r\n"
                                 "Amount\tcurrency\t12.50\r\n"
                                 "OrderDate\tdate\t2024-01-31\r\n");
}

// The ways rows can be left: the dialog's ways out, and Open and Import,
// which replace them.
struct WayOut {
    // Also tells the ways apart: tests compare it with "Open" and "Cancel", so a changed label
    // changes which steps they take.
    const char* label;
    std::function<void(const DialogRobot&)> take;
    std::wstring fileDialogTitle; // for Open and Import; empty: the dialog closes
};

// Cancel has to stay first, because a test takes the front of this list as a way that closes the
// dialog.
std::vector<WayOut> waysOut()
{
    return {
        {"Cancel", [](const DialogRobot& robot) { robot.press(IDCANCEL); }, L""},
        {"Escape", [](const DialogRobot& robot) { robot.keyIn(IDC_FIELDS, VK_ESCAPE); }, L""},
        {"the close box", [](const DialogRobot& robot) { PostMessageW(robot.window(), WM_SYSCOMMAND, SC_CLOSE, 0); },
         L""},
        {"Open", [](const DialogRobot& robot) { robot.press(IDC_OPEN); }, L"Open Field Definition File"},
        {"Import", [](const DialogRobot& robot) { robot.press(IDC_IMPORT); }, L"Import CSV File"},
    };
}

// Takes the way out, answers the question about the unsaved rows with `button`.
void answerTheQuestion(const DialogRobot& robot, const WayOut& way, int button)
{
    // Waits until the question has gone before it returns. Otherwise the next search for an owned
    // window could find this question again instead of the file dialog that follows. A failed
    // ASSERT leaves only this function, and the caller's steps go on.
    way.take(robot);
    HWND question = robot.waitForOwnedWindow();
    ASSERT_NE(question, nullptr) << "no question";
    EXPECT_EQ(DialogRobot::messageText(question),
              L"The fields have changes that are not saved. Do you want to save them first?");
    DialogRobot(question).press(button);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
}

// The file dialog of Open or Import, which comes next.
HWND fileDialogOf(const DialogRobot& robot, const WayOut& way)
{
    // Null when no dialog appears. That is already recorded as a failure here, and the title is
    // only read from a window that exists.
    HWND files = robot.waitForOwnedWindow();
    EXPECT_NE(files, nullptr) << "no file dialog";
    EXPECT_EQ(files ? DialogRobot(files).title() : L"", way.fileDialogTitle);
    return files;
}

TEST_F(ToolDialog, UnsavedRowsAreNeverThrownAwayWithoutAsking)
{
    const std::wstring definitions = scratch(L"other.ttx");
    std::ofstream(std::filesystem::path(definitions), std::ios::binary) << "Other\tlong\t1\r\n";
    const std::wstring csv = scratch(L"other.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary) << "Other\r\n1\r\n";
    for (const WayOut& way : waysOut()) {
        SCOPED_TRACE(way.label);
        const bool closes = way.fileDialogTitle.empty();
        run([&](DialogRobot& robot) {
            way.take(robot);
            if (closes) {
                EXPECT_TRUE(waitUntil([&] { return !IsWindow(robot.window()); })) << "nothing to lose: no question";
            } else if (HWND files = fileDialogOf(robot, way)) {
                DialogRobot(files).press(IDCANCEL);
            }
        });
        const std::string result = run([&](DialogRobot& robot) {
            addField(robot, threeFields()[1]);
            answerTheQuestion(robot, way, IDCANCEL); // go back
            EXPECT_TRUE(IsWindowVisible(robot.window()));
            EXPECT_EQ(robot.ownedWindow(), nullptr) << "no file dialog after going back";
            EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Amount");
            answerTheQuestion(robot, way, IDNO); // discard
            if (closes) {
                EXPECT_TRUE(waitUntil([&] { return !IsWindow(robot.window()); }));
            } else {
                const bool opens = way.label == std::string("Open");
                chooseInFileDialog(fileDialogOf(robot, way), opens ? definitions : csv);
                if (!opens)
                    pressOkIn(importOptions(robot)); // the import as guessed
                EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Other");
            }
        });
        EXPECT_EQ(result, "");
    }
}

// Yes to the question saves the rows before the way out goes on. A refused save stops the way out
// and leads back to the rows.
TEST_F(ToolDialog, SavingBeforeLeavingWritesTheRowsFirst)
{
    for (const WayOut& way : waysOut()) {
        // One way that closes the dialog and one that goes on to a file dialog are enough here.
        if (way.label != std::string("Cancel") && way.label != std::string("Open"))
            continue;
        SCOPED_TRACE(way.label);
        const bool closes = way.fileDialogTitle.empty();
        const std::wstring target = scratch(L"saved.ttx");
        // The pass before wrote the same file. Left in place, it could bring up the question about
        // replacing, or satisfy the check below without a new save.
        std::filesystem::remove(target);
        const std::string result = run([&](DialogRobot& robot) {
            addField(robot, threeFields()[1]);
            // The path is set before the question, so that Yes has a file to save to.
            robot.setText(IDC_FILE, target);
            answerTheQuestion(robot, way, IDYES);
            // After Open's save the session goes on: the file dialog is cancelled, and Cancel then
            // closes the tool without a question, which shows that the rows count as saved.
            if (!closes) {
                DialogRobot(fileDialogOf(robot, way)).press(IDCANCEL);
                robot.press(IDCANCEL); // saved: nothing to ask
            }
            EXPECT_TRUE(waitUntil([&] { return !IsWindow(robot.window()); }));
        });
        // Open's save wrote the file as well, but that session ended with Cancel, so the driver
        // gets no path.
        EXPECT_EQ(wideOf(result), closes ? target : L"") << "only a save that ends the dialog is its result";
        EXPECT_EQ(driverFields(target), (std::vector<ReadField>{{u"Amount", 7, 0, u"12.50"}}));
    }
    run([&](DialogRobot& robot) {
        addField(robot, {L"", L"long", L"", L"1"}); // a row the driver would drop
        // The row without a name cannot be written, so Yes brings up a refusal. It must appear as
        // a window of its own after the question has closed.
        answerTheQuestion(robot, waysOut().front(), IDYES);
        HWND refusal = robot.waitForOwnedWindow();
        // An ASSERT inside the steps leaves only the lambda; run() still checks the buffer after
        // OpenForm has returned.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(DialogRobot::messageText(refusal),
                  L"The fields cannot be saved while a row shows an error or there is no row.");
        DialogRobot(refusal).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
        EXPECT_TRUE(IsWindowVisible(robot.window())) << "back to the rows";
    });
}

// One row is changed from case to case. Each has to show its reason in the grid and under it and
// keep OK disabled, and the last steps show that mending the row enables OK again.
TEST_F(ToolDialog, ARowTheDriverWouldDropShowsWhyAndKeepsOkDisabled)
{
    // The numbers lie just past the limits or well past them: 1073741823 is one above the longest
    // length, and the memo line has N, TAB, memo, TAB and 1100 letters, which makes 1107 bytes
    // against the 1023 that are read.
    struct Case {
        const char* label;
        TypedField field;
        std::wstring verdict;
    } cases[] = {
        {"an empty name", {L"", L"long", L"", L"date"}, L"The name is empty."},
        {"a comment in the name", {L"Q;ty", L"long", L"", L"7"}, L"The name holds \";\", which starts a comment."},
        {"a string without a length", {L"Name", L"string", L"", L"12"}, L"A string needs a length."},
        {"a length of zero", {L"Name", L"string", L"0", L"x"}, L"The length must be at least 1."},
        {"a length too large", {L"Name", L"string", L"1073741823", L"x"}, L"The length is too large (at most 1073741822)."},
        {"a comment in the sample", {L"Note", L"string", L"10", L"semi;colon"},
         L"The sample holds \";\", which starts a comment."},
        {"a line longer than the reader keeps", {L"N", L"memo", L"", std::wstring(1100, L'x')},
         L"The line is longer than the 1023 bytes the driver reads."},
    };
    run([&](DialogRobot& robot) {
        addField(robot, threeFields()[1]);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            // The type goes first, because it decides whether the length cell can be edited at
            // all.
            setCell(robot, 0, COLUMN_TYPE, c.field.keyword);
            // The other types have no length to type, so the step is left out for them.
            if (c.field.keyword == L"string")
                setCell(robot, 0, COLUMN_LENGTH, c.field.length);
            setCell(robot, 0, COLUMN_NAME, c.field.name);
            setCell(robot, 0, COLUMN_SAMPLE, c.field.sample);
            EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT), c.verdict);
            EXPECT_EQ(robot.text(IDC_ROW_VERDICT), c.verdict) << "the selected row's verdict in full";
            EXPECT_FALSE(robot.enabled(IDOK));
        }
        // The last case left a memo with a sample of 1100 letters, so all three cells have to be
        // put right before the row is accepted.
        setCell(robot, 0, COLUMN_NAME, L"Amount");
        setCell(robot, 0, COLUMN_TYPE, L"currency");
        setCell(robot, 0, COLUMN_SAMPLE, L"12.50");
        // An earlier case gave this row the length 10; it must not remain once the type is a
        // currency.
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_LENGTH), L"") << "only strings have a length";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT), L"OK");
        EXPECT_TRUE(robot.enabled(IDOK));

        // Three fields, and one the driver would drop whose length is being
        // typed in its cell.
        robot.selectRow(IDC_FIELDS, 0);
        // Clears the grid of the one row used so far, so that the fields added next start at row 0
        // and the incomplete one is row 3.
        robot.press(IDC_REMOVE);
        for (const TypedField& field : threeFields())
            addField(robot, field);
        addField(robot, {L"Note", L"string", L"", L""});
        EXPECT_FALSE(robot.enabled(IDOK));
        robot.doubleClick(IDC_FIELDS, 3, COLUMN_LENGTH);
        // The steps go on only when the editor stands over the cell, so that Cancel is pressed
        // during an edit and not before it.
        ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 3, COLUMN_LENGTH); }));
        robot.press(IDCANCEL);
    });
}

namespace {

// What fielddef-check prints of the file, as the grid shows it: for each
// line, its findings as "warning: ... [rule-id]", one after another (the
// hints, printed as notes, are left out).
std::map<std::size_t, std::wstring> checkerVerdicts(const std::wstring& path)
{
    // Both paths are quoted because they may hold spaces.
    const ProgramRun check =
        runProgram(quoted(wideOf(programPath(FIELDDEF_CHECKER))) + L" --format gcc " + quoted(path));
    EXPECT_EQ(check.exitCode, 1u) << "accepted, with warnings";
    // Keyed by line number, so the findings of one line come together and a line without one has
    // no entry.
    std::map<std::size_t, std::wstring> verdicts;
    std::istringstream lines(check.output);
    // The path itself holds a colon after the drive letter, so a line is not split at its first
    // colon but read on from the end of the known path.
    const std::string prefix(path.begin(), path.end());
    for (std::string line; std::getline(lines, line);) {
        unsigned number = 0;
        unsigned column = 0;
        // Set by %n to the number of characters read, which sscanf does not count in its result of
        // 2. For ":3:1: warning" the line is 3, the column 1 and the end 6, so the finding starts
        // at "warning".
        int end = 0;
        if (!line.starts_with(prefix + ":") ||
            std::sscanf(line.c_str() + prefix.size(), ":%u:%u: %n", &number, &column, &end) != 2) {
            // An unexpected line of output fails the test but does not hide the findings after it.
            ADD_FAILURE() << "not a finding on a line: " << line;
            continue;
        }
        const std::string finding = line.substr(prefix.size() + std::size_t(end));
        // Skipped before the map is touched, so a line with only hints gets no empty entry.
        if (finding.starts_with("note: "))
            continue;
        // The first use of a line number makes an empty text; each further finding is added after
        // one space.
        std::wstring& verdict = verdicts[number];
        verdict += (verdict.empty() ? L"" : L" ") + fromUtf8(finding);
    }
    return verdicts;
}

} // namespace

// The same rows are judged twice, by the grid while they are edited and by the checker program on
// the saved file. The two must give the same words on the same lines.
TEST_F(ToolDialog, WarningRowsShowTheCheckersFindingsAndAllowOk)
{
    // 51 letters exceed the length 40, and 40000 exceeds the 32767 of a short. Names that differ
    // only in case count as duplicates, and the later row gets the warning.
    const struct {
        TypedField field;
        std::wstring rule; // of its warning; empty: OK
    } cases[] = {
        {{L"Note", L"string", L"40", std::wstring(51, L'n')}, L"sample-too-long"},
        {{L"Price", L"currency", L"", L"12,50 EUR"}, L"sample-not-number"},
        {{L"Count", L"short", L"", L"40000"}, L"sample-out-of-range"},
        {{L"Active", L"bool", L"", L"Ja"}, L"sample-not-truth-value"},
        {{L"Joined", L"date", L"", L"01/31/2024"}, L"sample-not-date"},
        {{L"name", L"string", L"20", L"Jones"}, L""},
        {{L"Name", L"string", L"20", L"Miller"}, L"duplicate-name"},
    };
    const std::wstring target = scratch(L"warnings.ttx");
    // Kept outside the steps, because the comparison with the checker can only be made after the
    // file is saved.
    std::vector<std::wstring> shown;
    const std::string result = run([&](DialogRobot& robot) {
        for (const auto& c : cases)
            addField(robot, c.field);
        for (int row = 0; row < int(std::size(cases)); ++row) {
            const std::wstring& rule = cases[row].rule;
            const std::wstring verdict = robot.cell(IDC_FIELDS, row, COLUMN_VERDICT);
            // Only the start and the rule are checked here. The words between are compared with
            // the checker's own output at the end.
            if (rule.empty())
                EXPECT_EQ(verdict, L"OK") << "row " << row;
            else
                EXPECT_TRUE(verdict.starts_with(L"warning: ") && verdict.ends_with(L" [" + rule + L"]"))
                    << "row " << row << ": " << std::string(verdict.begin(), verdict.end());
            // Taken before the edits below, so those must put the rows back as they were for the
            // comparison to hold.
            shown.push_back(verdict);
        }
        EXPECT_TRUE(robot.enabled(IDOK)) << "warnings allow OK";
        // An edit of one row changes what the checker says of another.
        setCell(robot, 5, COLUMN_NAME, L"First");
        // Without a second "name" the later row has nothing to repeat; when the old name returns,
        // the same warning has to return with it.
        EXPECT_EQ(robot.cell(IDC_FIELDS, 6, COLUMN_VERDICT), L"OK");
        setCell(robot, 5, COLUMN_NAME, L"name");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 6, COLUMN_VERDICT), shown[6]);

        addField(robot, {L"Code", L"string", L"", L"x"});
        // The new row comes after the seven cases, at index 7. It has no length, which is an error
        // and not a warning.
        EXPECT_EQ(robot.cell(IDC_FIELDS, int(std::size(cases)), COLUMN_VERDICT), L"A string needs a length.");
        EXPECT_FALSE(robot.enabled(IDOK)) << "an error does not";
        // Remove takes the selected row, which is the one just added, and OK is enabled again.
        robot.press(IDC_REMOVE);
        EXPECT_TRUE(robot.enabled(IDOK));

        robot.click(IDC_FIELDS, 3, COLUMN_SAMPLE);
        // The text under the grid belongs to the selected row, so it is read only after the
        // selection has moved.
        ASSERT_TRUE(waitUntil([&] { return robot.selectedRow(IDC_FIELDS) == 3; }));
        EXPECT_EQ(robot.text(IDC_ROW_VERDICT),
                  L"warning: the sample 'Ja' is not a truth value (write 1 or 0, true or false, yes or no) "
                  L"[sample-not-truth-value]")
            << "the selected row's findings in full";
        // The picture of docs/definition-tool.md.
        robot.setText(IDC_FILE, L"C:\\Reports\\orders.ttx");
        EXPECT_TRUE(saveScreenshot(robot.window(), wideOf(programPath(FIELDDEF_SCREENSHOT))));
        // The path set for the picture is not used; saving puts the test's own file in its place.
        saveAs(robot, target);
    });
    // Without the saved file the checker would have nothing to compare, so the test ends here.
    ASSERT_EQ(wideOf(result), target);
    // The file begins with the comment line of a new file, then the rows.
    std::map<std::size_t, std::wstring> grid;
    for (std::size_t row = 0; row < shown.size(); ++row)
        if (shown[row] != L"OK")
            grid[row + 2] = shown[row];
    EXPECT_EQ(checkerVerdicts(target), grid) << "fielddef-check finds what the grid showed";
}

TEST_F(ToolDialog, WarningsOnLinesTheGridDoesNotShowStandUnderIt)
{
    const std::wstring path = scratch(L"old_mac.ttx");
    // A line end of an old Mac program, in a comment line the grid keeps but does not show.
    std::ofstream(std::filesystem::path(path), std::ios::binary) << "; Kunden\rBestellungen\r\n"
                                                                    "Active\tbool\t1\r\n";
    std::wstring under;
    const std::string result = run([&](DialogRobot& robot) {
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), path);
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 1);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT), L"OK");
        EXPECT_TRUE(robot.enabled(IDOK));
        under = robot.text(IDC_ROW_VERDICT);
        robot.press(IDOK);
    });
    EXPECT_EQ(wideOf(result), path);
    const std::map<std::size_t, std::wstring> checker = checkerVerdicts(path);
    ASSERT_EQ(checker.size(), 1u);
    EXPECT_EQ(checker.begin()->first, 1u) << "on the comment line";
    EXPECT_TRUE(under.starts_with(L"OK\n" + checker.begin()->second + L"\nhint: "))
        << "under the grid: " << std::string(under.begin(), under.end());
}

// Keywords that share a type code must remain distinct in the grid and in the box, so each is set,
// read from the cell and read again from the reopened box.
TEST_F(ToolDialog, EveryKeywordRoundTripsThroughTheTypeBox)
{
    run([&](DialogRobot& robot) {
        addField(robot, {L"A", L"long", L"", L"1"});
        for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword) {
            // The keywords are char16_t and the robot takes wchar_t, so the characters are copied
            // one by one.
            const std::wstring typed(*keyword, *keyword + std::char_traits<char16_t>::length(*keyword));
            SCOPED_TRACE(std::string(typed.begin(), typed.end()));
            setCell(robot, 0, COLUMN_TYPE, typed);
            EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_TYPE), typed);
            robot.doubleClick(IDC_FIELDS, 0, COLUMN_TYPE);
            ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 0, COLUMN_TYPE); }));
            EXPECT_EQ(robot.chosen(IDC_CELL_TYPE), typed) << "the box shows the row's own keyword";
            // The editor has to be gone before the next keyword is set, or the steps would meet a
            // box that is still open.
            robot.key(VK_ESCAPE);
            ASSERT_TRUE(waitUntil([&] { return !editorOver(robot, 0, COLUMN_TYPE); }));
        }
        robot.press(IDCANCEL);
    });
}

TEST_P(ToolDialogInLanguage, TypingInTheTypeCellPicksTheKeywordThatBeginsSo)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"l", L"long"}, {L"lo", L"long"}, {L"long", L"long"}, {L"d", L"datetime"}, {L"date", L"date"}, {L"datet", L"datetime"},
        {L"sh", L"short"}, {L"s", L"string"}, {L"cu", L"currency"}, {L"lx", L"long"}};
    run([&](DialogRobot& robot) {
        addField(robot, {L"A", L"bool", L"", L"1"});
        for (const auto& [typed, keyword] : cases) {
            SCOPED_TRACE(std::string(typed, typed + wcslen(typed)));
            robot.click(IDC_FIELDS, 0, COLUMN_TYPE);
            robot.key(VK_F2);
            ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 0, COLUMN_TYPE); }));
            robot.type(typed);
            EXPECT_TRUE(waitUntil([&] { return robot.chosen(IDC_CELL_TYPE) == keyword; }));
            enterOnTheLastRow(robot, 0);
            EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_TYPE), keyword);
        }
        robot.press(IDCANCEL);
    });
}

// A character that the file could not hold is refused during the edit and taken back, and the rest
// of the cell's text stays.
TEST_F(ToolDialog, ACharacterOutsideTheCodePageIsRefusedWhereItIsTyped)
{
    run([&](DialogRobot& robot) {
        addField(robot, {L"Qty", L"long", L"", L"7"});
        // The second character takes two UTF-16 units, so it has to be named and taken back as a
        // pair.
        const struct {
            int column;
            std::wstring character;
        } cases[] = {{COLUMN_NAME, L"\u4E00"}, {COLUMN_SAMPLE, L"\U0001F600"}};
        for (const auto& c : cases) {
            robot.doubleClick(IDC_FIELDS, 0, c.column);
            ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 0, c.column); }));
            const int cell = IDC_CELL_EDIT;
            // The text to compare with after the refusal; the forbidden character is put behind
            // it.
            const std::wstring before = robot.text(cell);
            robot.setText(cell, before + c.character);
            HWND box = robot.waitForOwnedWindow();
            ASSERT_NE(box, nullptr) << "no message box";
            EXPECT_NE(DialogRobot::messageText(box).find(L"'" + c.character + L"'"), std::wstring::npos)
                << "it names the character";
            EXPECT_NE(DialogRobot::messageText(box).find(L"ANSI code page"), std::wstring::npos) << "and says why";
            EXPECT_EQ(robot.text(cell), before) << "the character is taken back";
            DialogRobot(box).press(IDOK);
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
            // The refusal must not end the edit, so that the user can go on typing in the same
            // cell.
            EXPECT_TRUE(editorOver(robot, 0, c.column)) << "the edit goes on";
        }
        // Neither refused character may have reached the grid, although the cell follows the
        // typing.
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Qty");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_SAMPLE), L"7");
        robot.press(IDCANCEL);
    });
}

// Follows the order through each step. Customer, Amount, OrderDate becomes Customer, OrderDate,
// Amount when the last row moves up. Then Customer moves down to the middle and is removed, which
// leaves OrderDate and Amount.
TEST_F(ToolDialog, RowsMoveAndGo)
{
    run([&](DialogRobot& robot) {
        for (const TypedField& field : threeFields())
            addField(robot, field);
        // The row added last is selected, so there is nothing below it to change places with.
        EXPECT_FALSE(robot.enabled(IDC_MOVE_DOWN)) << "the last row is selected";
        robot.press(IDC_MOVE_UP);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"OrderDate");
        EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 1) << "the moved row stays selected";
        robot.selectRow(IDC_FIELDS, 0);
        EXPECT_FALSE(robot.enabled(IDC_MOVE_UP));
        // The moved row keeps the selection, so Remove takes Customer and not the row that is now
        // first.
        robot.press(IDC_MOVE_DOWN);
        robot.press(IDC_REMOVE);
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 2);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"OrderDate");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"Amount");
        // Two presses without a new selection empty the grid, so a removal has to leave another
        // row selected.
        robot.press(IDC_REMOVE);
        robot.press(IDC_REMOVE);
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        EXPECT_FALSE(IsWindowVisible(robot.control(IDC_CELL_EDIT))) << "nothing to edit";
        EXPECT_FALSE(robot.enabled(IDOK)) << "a file without a field is refused at logon";
        robot.press(IDCANCEL);
    });
}

// Opening a file and pressing OK must keep its fields. For a file already laid out as the tool
// writes it, the bytes stay the same too.
TEST_F(ToolDialog, OpenThenOkWritesTheFileBack)
{
    const struct {
        const char* fixture;
        bool sameBytes; // written as the tool writes, comments included
    } cases[] = {{"comments.ttx", true}, {"cp1252.ttx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::wstring original = wideOf(testDataPath(std::string("definitions/fixtures/") + c.fixture));
        const std::wstring copy = scratch(wideOf(c.fixture));
        // Works on a copy, because OK writes over the file that was opened.
        std::filesystem::copy_file(original, copy);
        const std::string result = run([&](DialogRobot& robot) {
            robot.press(IDC_OPEN);
            HWND files = robot.waitForOwnedWindow();
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(DialogRobot(files).title(), L"Open Field Definition File");
            chooseInFileDialog(files, copy);
            EXPECT_EQ(robot.text(IDC_FILE), copy) << "OK writes back to the file opened";
            robot.press(IDOK); // without asking: the file replaced is the one opened
        });
        EXPECT_EQ(wideOf(result), copy);
        // This holds for both files; the bytes are compared only where the layout is the tool's
        // own.
        EXPECT_EQ(driverFields(copy), driverFields(original));
        if (c.sameBytes) {
            EXPECT_EQ(fileBytes(copy), fileBytes(original));
        }
    }
}

namespace {

// The picture's path for a language or a subject: definition-tool-<language>.png beside the document's.
std::wstring screenshotOf(const std::string& language)
{
    // The last four characters are replaced, so the path has to end in .png.
    std::string picture = FIELDDEF_SCREENSHOT;
    picture.replace(picture.size() - 4, 4, "-" + language + ".png");
    return wideOf(programPath(picture));
}

// A hand-written file with every kind of line the reader drops, after a
// comment and a field.
const std::vector<std::string> handWrittenLines = {
    "; a hand-written file",
    "Kept\tlong\t1",
    "City string 30 Berlin",   // blanks for TABs
    "Status\tstrng\t10\tactive", // a typo in the type
    "# hash comment",
    "\tstring\t5\tx",          // no name
    "CustomerId\tinteger\t1001", // a type of SQL
    "Name\tstring\tSmith",      // no length
    "Zero\tstring\t0\tx",
    "Bad\tnone",
    "Bad\tnone",
    "Bad\tnone",
    "Bad\tnone",
};

std::string crLfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::wstring wideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// The checker's error for each line the reader drops, by line number.
std::map<std::size_t, checker::Finding> droppedReasons(const std::wstring& path)
{
    std::map<std::size_t, checker::Finding> reasons;
    for (const checker::CheckedLine& line : checker::checkFile(std::u16string(path.begin(), path.end())).lines)
        if (line.verdict.kind == LineKind::Dropped)
            reasons.emplace(line.number, line.findings.front());
    return reasons;
}

// The grid's verdict for a dropped line: the checker's words, as it prints them.
std::wstring errorCell(const std::wstring& error, const checker::Finding& reason)
{
    return error + wideOf(reason.message) + L" [" + wideOf(std::string(reason.id())) + L"]";
}

int firstRowInError(const DialogRobot& robot, const std::wstring& error)
{
    for (int row = 0; row < robot.rowCount(IDC_FIELDS); ++row)
        if (robot.cell(IDC_FIELDS, row, COLUMN_VERDICT).starts_with(error))
            return row;
    return -1;
}

} // namespace

TEST_P(ToolDialogInLanguage, OpenLosesNoLineTheDriverDrops)
{
    const std::wstring path = scratch(L"mistakes.ttx");
    std::ofstream(std::filesystem::path(path), std::ios::binary) << crLfLines(handWrittenLines);
    const std::map<std::size_t, checker::Finding> reasons = droppedReasons(path);
    ASSERT_EQ(reasons.size(), 11u);
    std::wstring notice = text(IDS_DROPPED_LINES, path) + L"\n";
    std::size_t listed = 0;
    for (const auto& [number, reason] : reasons)
        if (++listed <= 10)
            notice += L"\n" + text(IDS_DROPPED_LINE, std::to_wstring(number)) + wideOf(reason.message);
    notice += L"\n" + text(IDS_MORE_DROPPED_LINES, L"1");
    const std::wstring error = text(IDS_FINDING_ERROR);
    const std::wstring ok = text(IDS_VERDICT_BASE);

    const std::string result = run([&](DialogRobot& robot) {
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), path);
        HWND box = robot.waitForOwnedWindow();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(DialogRobot::messageText(box), notice) << "the checker's words";
        DialogRobot(box).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));

        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 12) << "the field and every dropped line, the comment kept aside";
        EXPECT_TRUE(waitUntil([&] { return robot.focus() == robot.control(IDC_FIELDS); })) << "the grid has the focus";
        EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 0) << "on the first row";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"City string 30 Berlin");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 2, COLUMN_NAME), L"Status\u00BBstrng\u00BB10\u00BBactive") << "TABs shown";
        int row = 1;
        for (const auto& [number, reason] : reasons)
            EXPECT_EQ(robot.cell(IDC_FIELDS, row++, COLUMN_VERDICT), errorCell(error, reason)) << "line " << number;
        EXPECT_FALSE(robot.enabled(IDOK)) << "not while a row is in error";
        robot.selectRow(IDC_FIELDS, 2);
        const std::wstring hint = L"\n" + text(IDS_FINDING_HINT);
        EXPECT_TRUE(waitUntil([&] { return robot.text(IDC_ROW_VERDICT).find(hint) != std::wstring::npos; }))
            << "the checker's hint under the grid";
        EXPECT_TRUE(robot.enabled(IDC_MAKE_COMMENT));

        // Put right where they stand, they become fields.
        setCell(robot, 1, COLUMN_NAME, L"City\tstring\t30\tBerlin");
        setCell(robot, 2, COLUMN_NAME, L"Status\tstring\t10\tactive");
        const wchar_t* cells[] = {L"Status", L"string", L"10", L"active"};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(robot.cell(IDC_FIELDS, 2, column), cells[column]);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT), ok);
        // The picture of the guide: maximised, two lines put right, the rest in error.
        ShowWindow(robot.window(), SW_MAXIMIZE);
        EXPECT_TRUE(waitUntil([&] { return IsZoomed(robot.window()) != FALSE; }));
        robot.selectRow(IDC_FIELDS, 3);
        RedrawWindow(robot.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_TRUE(saveScreenshot(robot.window(), screenshotOf(screenshotSubject("errors"))));
        // The others are kept as they are, as comments.
        for (int inError = firstRowInError(robot, error); inError >= 0; inError = firstRowInError(robot, error)) {
            robot.selectRow(IDC_FIELDS, inError);
            robot.press(IDC_MAKE_COMMENT);
        }
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 3);
        EXPECT_TRUE(robot.enabled(IDOK));
        robot.press(IDOK);
    });
    EXPECT_EQ(wideOf(result), path);
    std::vector<std::string> written = handWrittenLines;
    written[2] = "City\tstring\t30\tBerlin";
    written[3] = "Status\tstring\t10\tactive";
    for (std::size_t line = 4; line < written.size(); ++line)
        written[line] = ";" + written[line];
    EXPECT_EQ(fileBytes(path), crLfLines(written)) << "every line there, in its place";
}

TEST_P(ToolDialogInLanguage, AUtf8FileOpensAsUtf8AndIsSavedInTheAnsiCodePage)
{
    const std::wstring path = scratch(L"utf8.ttx");
    std::ofstream(std::filesystem::path(path), std::ios::binary)
        << crLfLines({"Street\tstring\t30\tStra\xC3\x9F" "e", "City\tstring\t30\t\xE6\x9D\xB1\xE4\xBA\xAC"});
    const std::string result = run([&](DialogRobot& robot) {
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), path);
        HWND box = robot.waitForOwnedWindow();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(DialogRobot::messageText(box), text(IDS_OPENED_AS_UTF8, path));
        DialogRobot(box).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 2);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_SAMPLE), L"Stra\u00DFe");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT), text(IDS_VERDICT_BASE));
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"City\u00BBstring\u00BB30\u00BB\u6771\u4EAC");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT), text(IDS_VERDICT_BASE + 2)) << "a character the code page lacks";
        EXPECT_FALSE(robot.enabled(IDOK));
        robot.selectRow(IDC_FIELDS, 1);
        EXPECT_FALSE(robot.enabled(IDC_MAKE_COMMENT)) << "a comment would not keep the line as it is";
        setCell(robot, 1, COLUMN_NAME, L"City\tstring\t30\tTokyo");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_SAMPLE), L"Tokyo");
        robot.press(IDOK);
    });
    EXPECT_EQ(wideOf(result), path);
    EXPECT_EQ(fileBytes(path), crLfLines({"Street\tstring\t30\tStra\xDF" "e", "City\tstring\t30\tTokyo"}));
    const checker::FileCheck check = checker::checkFile(std::u16string(path.begin(), path.end()));
    EXPECT_EQ(check.exitStatus(), 0) << "the checker passes the file saved";
}

namespace {

RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

int widthOf(const RECT& rect) { return rect.right - rect.left; }
int heightOf(const RECT& rect) { return rect.bottom - rect.top; }

int columnsWidth(const DialogRobot& robot)
{
    int width = 0;
    for (int column = COLUMN_NAME; column <= COLUMN_VERDICT; ++column)
        width += int(SendMessageW(robot.control(IDC_FIELDS), LVM_GETCOLUMNWIDTH, column, 0));
    return width;
}

// The grid's width inside, less a vertical scroll bar's.
int roomForColumns(const DialogRobot& robot)
{
    RECT client{};
    GetClientRect(robot.control(IDC_FIELDS), &client);
    return client.right - GetSystemMetrics(SM_CXVSCROLL);
}

} // namespace

TEST_P(ToolDialogInLanguage, ResizesWithTheGridTakingTheRoomAndRemembersItsSize)
{
    RECT grown{};
    run([&](DialogRobot& robot) {
        const RECT drawn = windowRect(robot.window());
        const RECT grid = windowRect(robot.control(IDC_FIELDS));
        const RECT ok = windowRect(robot.control(IDOK));
        const RECT add = windowRect(robot.control(IDC_ADD));
        SetWindowPos(robot.window(), nullptr, 0, 0, widthOf(drawn) + 200, heightOf(drawn) + 150,
                     SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_TRUE(waitUntil([&] { return widthOf(windowRect(robot.control(IDC_FIELDS))) == widthOf(grid) + 200; }));
        EXPECT_EQ(heightOf(windowRect(robot.control(IDC_FIELDS))), heightOf(grid) + 150) << "the grid takes the room";
        EXPECT_EQ(windowRect(robot.control(IDOK)).left, ok.left + 200) << "OK keeps its corner";
        EXPECT_EQ(windowRect(robot.control(IDOK)).top, ok.top + 150);
        EXPECT_EQ(windowRect(robot.control(IDC_ADD)).left, add.left + 200) << "the buttons keep beside the grid";
        EXPECT_EQ(windowRect(robot.control(IDC_ADD)).top, add.top);
        SendMessageW(robot.control(IDC_FIELDS), LVM_SETCOLUMNWIDTH, COLUMN_NAME, MAKELPARAM(150, 0));
        grown = windowRect(robot.window());

        SetWindowPos(robot.window(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_TRUE(waitUntil([&] { return widthOf(windowRect(robot.window())) == widthOf(drawn); }))
            << "never smaller than drawn";
        EXPECT_EQ(heightOf(windowRect(robot.window())), heightOf(drawn));
        SetWindowPos(robot.window(), nullptr, grown.left, grown.top, widthOf(grown), heightOf(grown), SWP_NOZORDER);
        ASSERT_TRUE(waitUntil([&] { return widthOf(windowRect(robot.window())) == widthOf(grown); }));
        robot.press(IDCANCEL);
    });
    run([&](DialogRobot& robot) {
        EXPECT_EQ(widthOf(windowRect(robot.window())), widthOf(grown)) << "the size remembered";
        EXPECT_EQ(heightOf(windowRect(robot.window())), heightOf(grown));
        EXPECT_EQ(SendMessageW(robot.control(IDC_FIELDS), LVM_GETCOLUMNWIDTH, COLUMN_NAME, 0), 150) << "and the width";
        ShowWindow(robot.window(), SW_MAXIMIZE);
        EXPECT_TRUE(waitUntil([&] { return IsZoomed(robot.window()) != FALSE; }));
        EXPECT_TRUE(waitUntil([&] { return columnsWidth(robot) == roomForColumns(robot); }))
            << "the verdicts take the room the grid gained";
        robot.press(IDCANCEL);
    });
    run([&](DialogRobot& robot) {
        EXPECT_TRUE(IsZoomed(robot.window())) << "maximised as it was left";
        robot.press(IDCANCEL);
    });
    DWORD width = 0;
    DWORD size = sizeof width;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, windowMemoryKey, L"Width", RRF_RT_REG_DWORD, nullptr, &width, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(int(width), widthOf(grown)) << "under HKEY_CURRENT_USER\\Software\\fielddef\\Definition Tool";
}

namespace {

// The grid's names and samples, row by row.
std::vector<std::wstring> rowsShown(const DialogRobot& robot)
{
    std::vector<std::wstring> rows;
    for (int row = 0; row < robot.rowCount(IDC_FIELDS); ++row)
        rows.push_back(robot.cell(IDC_FIELDS, row, COLUMN_NAME) + L"|" + robot.cell(IDC_FIELDS, row, COLUMN_SAMPLE));
    return rows;
}

// Ctrl and the key on the grid, until the grid shows `expected`.
bool controlKeyGives(const DialogRobot& robot, WPARAM key, const std::vector<std::wstring>& expected)
{
    return controlKeyUntil(robot, key, [&] { return rowsShown(robot) == expected; });
}

} // namespace

TEST_P(ToolDialogInLanguage, UndoAndRedoEveryKindOfChange)
{
    const std::wstring csv = scratch(L"orders.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary) << "Id,Customer\r\n42,Chevalier\r\n";
    const std::pair<const char*, std::function<void(const DialogRobot&)>> changes[] = {
        {"an edit", [](const DialogRobot& robot) { setCell(robot, 0, COLUMN_NAME, L"Renamed"); }},
        {"an insert",
         [](const DialogRobot& robot) {
             robot.press(IDC_ADD);
             ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 3, COLUMN_NAME); }));
             robot.key(VK_ESCAPE);
         }},
        {"a comment made of a row in error",
         [](const DialogRobot& robot) {
             robot.selectRow(IDC_FIELDS, 3);
             robot.press(IDC_MAKE_COMMENT);
         }},
        {"a move",
         [](const DialogRobot& robot) {
             robot.selectRow(IDC_FIELDS, 1);
             robot.press(IDC_MOVE_UP);
         }},
        {"a cell emptied",
         [](const DialogRobot& robot) {
             robot.click(IDC_FIELDS, 0, COLUMN_SAMPLE);
             robot.keyIn(IDC_FIELDS, VK_DELETE);
         }},
        {"a delete",
         [](const DialogRobot& robot) {
             robot.selectRow(IDC_FIELDS, 2);
             robot.holdKey(VK_CONTROL, true);
             robot.keyIn(IDC_FIELDS, VK_DELETE);
             EXPECT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 2; }));
             robot.holdKey(VK_CONTROL, false);
         }},
        {"an import",
         [&csv](const DialogRobot& robot) {
             robot.press(IDC_IMPORT);
             HWND question = robot.waitForOwnedWindow();
             ASSERT_NE(question, nullptr);
             DialogRobot(question).press(IDNO); // the changes may go: Undo has them
             chooseInFileDialog(robot.waitForOwnedWindow(), csv);
             pressOkIn(importOptions(robot));
         }},
    };
    run([&](DialogRobot& robot) {
        for (const TypedField& field : threeFields())
            addField(robot, field);
        std::vector<std::vector<std::wstring>> befores;
        for (const auto& [label, change] : changes) {
            SCOPED_TRACE(label);
            const std::vector<std::wstring> before = rowsShown(robot);
            befores.push_back(before);
            change(robot);
            ASSERT_TRUE(waitUntil([&] { return rowsShown(robot) != before; })) << "no change";
            const std::vector<std::wstring> after = rowsShown(robot);
            EXPECT_TRUE(controlKeyGives(robot, 'Z', before)) << "Ctrl+Z undoes it";
            EXPECT_TRUE(controlKeyGives(robot, 'Y', after)) << "Ctrl+Y does it again";
        }
        // Many levels: back to the three fields as typed, one change at a time.
        for (auto before = befores.rbegin(); before != befores.rend(); ++before)
            EXPECT_TRUE(controlKeyGives(robot, 'Z', *before));
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Customer");
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 3);
        robot.press(IDCANCEL);
    });
}

TEST_P(ToolDialogInLanguage, ACellTooNarrowShowsItsWholeTextInATooltip)
{
    const std::wstring name(80, L'N');
    run([&](DialogRobot& robot) {
        addField(robot, {name, L"bool", L"", L"Ja"});
        // Asked as the list asks when the mouse rests on the cell.
        for (const auto& [column, expected] :
             {std::pair<int, std::wstring>{COLUMN_NAME, name},
              {COLUMN_VERDICT, text(IDS_FINDING_WARNING, L"the sample 'Ja' is not a truth value (write 1 or 0, true or "
                                                         L"false, yes or no) [sample-not-truth-value]")}}) {
            std::wstring shown(1024, L'\0');
            NMLVGETINFOTIPW tip{};
            tip.hdr = {robot.control(IDC_FIELDS), UINT_PTR(IDC_FIELDS), UINT(LVN_GETINFOTIPW)};
            tip.pszText = shown.data();
            tip.cchTextMax = int(shown.size());
            tip.iItem = 0;
            tip.iSubItem = column;
            SendMessageW(robot.window(), WM_NOTIFY, IDC_FIELDS, reinterpret_cast<LPARAM>(&tip));
            shown.resize(wcslen(shown.c_str()));
            EXPECT_EQ(shown, expected);
        }
        robot.press(IDCANCEL);
    });
}

TEST_P(ToolDialogInLanguage, ImportGuessesTheTypesOfACsvFile)
{
    const std::wstring csv = scratch(L"orders.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary)
        << "Id,Price,Ordered,Customer\r\n42,12.50,2024-01-31,\"Vins et alcools, Chevalier\"\r\n";
    const std::string result = run([&](DialogRobot& robot) {
        robot.press(IDC_IMPORT);
        HWND files = robot.waitForOwnedWindow();
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(DialogRobot(files).title(), text(IDS_IMPORT_TITLE)) << "not the system's \"Open\"";
        chooseInFileDialog(files, csv);
        pressOkIn(importOptions(robot));
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 4);
        EXPECT_TRUE(waitUntil([&] { return robot.focus() == robot.control(IDC_FIELDS); })) << "the grid has the focus";
        EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 0) << "on the first row";
        const wchar_t* types[] = {L"long", L"number", L"date", L"string"};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(robot.cell(IDC_FIELDS, row, COLUMN_TYPE), types[row]) << "row " << row;
        EXPECT_EQ(robot.cell(IDC_FIELDS, 3, COLUMN_LENGTH), L"26");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 3, COLUMN_SAMPLE), L"Vins et alcools, Chevalier");
        EXPECT_EQ(robot.text(IDC_FILE), scratch(L"orders.ttx"));
        robot.press(IDOK);
    });
    EXPECT_EQ(wideOf(result), scratch(L"orders.ttx"));
    EXPECT_EQ(driverFields(scratch(L"orders.ttx")),
              (std::vector<ReadField>{{u"Id", 4, 0, u"42"},
                                  {u"Price", 6, 0, u"12.50"},
                                  {u"Ordered", 9, 0, u"2024-01-31"},
                                  {u"Customer", 11, 54, u"Vins et alcools, Chevalier"}}));
}

TEST_F(ToolDialog, ImportReadsACsvFileThatASpreadsheetHoldsOpen)
{
    const std::wstring csv = scratch(L"open.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary) << "Id,Name\r\n42,Smith\r\n";
    // As a spreadsheet holds a file it has open: with write access, others may only read.
    HANDLE held = CreateFileW(csv.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    run([&](DialogRobot& robot) {
        importAsGuessed(robot, csv);
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 2) << "no \"could not be read\"";
        robot.press(IDCANCEL);
    });
    CloseHandle(held);
}

// Import takes a file of any size, a stretch at a time: one beyond 256 MiB
// is judged by what it holds. A sparse file of that length (NUL bytes after
// its first line) costs no room on the disk and no time, and is no text.
TEST_F(ToolDialog, ImportJudgesALargeFileByWhatItHolds)
{
    const std::wstring csv = scratch(L"huge.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary) << "Id\r\n";
    ASSERT_TRUE(fielddef::testing::setSparseLength(std::u16string(csv.begin(), csv.end()), 0x10000001));
    run([&](DialogRobot& robot) {
        robot.press(IDC_IMPORT);
        chooseInFileDialog(robot.waitForOwnedWindow(), csv);
        HWND refusal = robot.waitForOwnedWindow();
        ASSERT_NE(refusal, nullptr);
        const std::wstring message = DialogRobot::messageText(refusal);
        EXPECT_NE(message.find(L"is binary data (it holds NUL bytes, which text does not), not CSV text"),
                  std::wstring::npos)
            << message;
        EXPECT_EQ(message.find(L"too large"), std::wstring::npos) << message;
        DialogRobot(refusal).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        robot.press(IDCANCEL);
    });
}

// No to the question about replacing is not a cancel: nothing is written, and the dialog stays
// open with its row.
TEST_F(ToolDialog, NoToReplacingKeepsTheFileAndTheDialog)
{
    const std::wstring existing = scratch(L"existing.ttx");
    std::ofstream(std::filesystem::path(existing), std::ios::binary) << "Old\tlong\t1\r\n";
    const std::string result = run([&](DialogRobot& robot) {
        addField(robot, threeFields()[1]);
        saveAs(robot, existing);
        HWND question = robot.waitForOwnedWindow();
        ASSERT_NE(question, nullptr);
        DialogRobot(question).press(IDNO);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
        EXPECT_TRUE(IsWindowVisible(robot.window())) << "the dialog stays for another name";
        robot.press(IDCANCEL);
    });
    // The file is untouched and the driver gets no path, although a save to it was begun.
    EXPECT_EQ(result, "");
    EXPECT_EQ(fileBytes(existing), "Old\tlong\t1\r\n");
}

// A path that is cut off would name another file, so the tool has to refuse it as a whole.
TEST_F(ToolDialog, APathTooLongForTheDriverIsRefusedNotCut)
{
    // The name alone has 264 characters, so the path is too long wherever the temporary directory
    // lies.
    const std::wstring tooLong = scratch(std::wstring(260, L'x') + L".ttx");
    const std::string result = run([&](DialogRobot& robot) {
        addField(robot, threeFields()[1]);
        saveAs(robot, tooLong);
        HWND refusal = robot.waitForOwnedWindow();
        ASSERT_NE(refusal, nullptr);
        EXPECT_NE(DialogRobot::messageText(refusal).find(L"longer than the 259 bytes"), std::wstring::npos);
        DialogRobot(refusal).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
        robot.press(IDCANCEL);
    });
    EXPECT_EQ(result, "");
}

// Checks the filter that is offered first, and that a name typed without an extension gets the one
// of definition files.
TEST_F(ToolDialog, SaveAsOffersDefinitionFiles)
{
    run([&](DialogRobot& robot) {
        robot.press(IDC_SAVE_AS);
        HWND fileDialog = robot.waitForOwnedWindow();
        ASSERT_NE(fileDialog, nullptr);
        const DialogRobot files(fileDialog);
        // The system's file dialog gives its list of file types the control id cmb1, which comes
        // from dlgs.h.
        EXPECT_EQ(files.chosen(cmb1), L"Field Definition Files") << "the first filter";
        chooseInFileDialog(fileDialog, scratch(L"chosen"));
        EXPECT_EQ(robot.text(IDC_FILE), scratch(L"chosen.ttx")) << "the extension is added";
        robot.press(IDCANCEL);
    });
}

TEST_F(ToolDialog, TheKeyboardWorksAsInAnyDialog)
{
    const std::wstring target = scratch(L"keys.ttx");
    const std::string cancelled = run([&](DialogRobot& robot) { robot.key(VK_ESCAPE); });
    EXPECT_EQ(cancelled, "") << "Escape cancels";

    const std::string result = run([&](DialogRobot& robot) {
        robot.altKey(L'a');
        ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 1; })) << "Alt+A adds a row";
        ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 0, COLUMN_NAME); })) << "ready for its name";
        robot.type(L"Qty");
        robot.key(VK_TAB);
        EXPECT_TRUE(waitUntil([&] { return editorOver(robot, 0, COLUMN_TYPE); })) << "Tab goes on to the type";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Qty");
        robot.type(L"l"); // the first keyword with that letter
        EXPECT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 0, COLUMN_TYPE) == L"long"; }));
        robot.key(VK_RETURN);
        ASSERT_TRUE(waitUntil([&] { return editingNewRow(robot, 1); })) << "Enter ends the edit, into a new row";
        EXPECT_EQ(robot.ownedWindow(), nullptr) << "Enter in a cell is not OK";
        robot.setText(IDC_FILE, target);
        robot.altKey(L'e');
        ASSERT_TRUE(waitUntil([&] { return robot.focus() == robot.control(IDC_FILE); })) << "Alt+E goes to the file";
        robot.key(VK_RETURN); // the default button
    });
    EXPECT_EQ(wideOf(result), target) << "Enter outside the grid is OK";
    EXPECT_EQ(driverFields(target), (std::vector<ReadField>{{u"Qty", 4, 0, u""}}));
}

TEST_P(ToolDialogInLanguage, CellsAreEditedWhereTheyStand)
{
    run([&](DialogRobot& robot) {
        addField(robot, threeFields()[0]); // Tab goes through a string's four cells
        addField(robot, threeFields()[1]); // and over a currency's length
        const auto editing = [&](int row, int column, const std::wstring& text) {
            EXPECT_TRUE(waitUntil([&] { return editorOver(robot, row, column); }))
                << "no editor over " << row << ", " << column;
            EXPECT_EQ(robot.text(IDC_CELL_EDIT), text);
        };
        const auto ended = [&] {
            EXPECT_TRUE(waitUntil([&] { return robot.focus() == robot.control(IDC_FIELDS); })) << "the edit goes on";
        };

        robot.doubleClick(IDC_FIELDS, 0, COLUMN_NAME);
        editing(0, COLUMN_NAME, L"Customer"); // double-click
        robot.key(VK_ESCAPE);
        ended();
        EXPECT_TRUE(IsWindowVisible(robot.window())) << "Escape in a cell cancels the edit, not the dialog";

        robot.click(IDC_FIELDS, 1, COLUMN_NAME);
        robot.key(VK_RIGHT);
        robot.key(VK_RIGHT); // over the currency's length
        robot.key(VK_F2);
        editing(1, COLUMN_SAMPLE, L"12.50"); // F2 on the current cell
        robot.key(VK_ESCAPE);
        ended();

        robot.click(IDC_FIELDS, 0, COLUMN_SAMPLE);
        robot.type(L"Chez");
        editing(0, COLUMN_SAMPLE, L"Chez"); // typing replaces the cell
        EXPECT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 0, COLUMN_SAMPLE) == L"Chez"; }));
        robot.key(VK_ESCAPE);
        ended();
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_SAMPLE), L"Vins et alcools Chevalier") << "Escape puts it back";

        robot.doubleClick(IDC_FIELDS, 0, COLUMN_SAMPLE);
        editing(0, COLUMN_SAMPLE, L"Vins et alcools Chevalier");
        robot.key(VK_TAB);
        editing(1, COLUMN_NAME, L"Amount"); // Tab goes on to the next row
        robot.holdKey(VK_SHIFT, true);
        robot.key(VK_TAB);
        editing(0, COLUMN_SAMPLE, L"Vins et alcools Chevalier"); // and Shift+Tab back
        robot.holdKey(VK_SHIFT, false);
        robot.key(VK_TAB);
        editing(1, COLUMN_NAME, L"Amount");
        robot.key(VK_RETURN);
        EXPECT_TRUE(waitUntil([&] { return editingNewRow(robot, 2); })) << "Enter on the last row starts a new row";
        robot.key(VK_ESCAPE);
        ended();
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 2) << "Escape leaves nothing of it";
        EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 1) << "and goes back to the last row";
        robot.click(IDC_FIELDS, 0, COLUMN_TYPE);
        robot.key(VK_RETURN);
        EXPECT_TRUE(waitUntil([&] { return robot.selectedRow(IDC_FIELDS) == 1; })) << "Enter moves down";
        EXPECT_EQ(robot.ownedWindow(), nullptr) << "and presses no OK";

        // A currency has no length: neither F2 nor typing edits it.
        robot.click(IDC_FIELDS, 1, COLUMN_LENGTH);
        robot.key(VK_F2);
        robot.type(L"5");
        robot.doubleClick(IDC_FIELDS, 1, COLUMN_SAMPLE);
        editing(1, COLUMN_SAMPLE, L"12.50");
        robot.key(VK_ESCAPE);
        ended();
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_LENGTH), L"");

        robot.click(IDC_FIELDS, 1, COLUMN_NAME);
        robot.key(VK_INSERT);
        editing(1, COLUMN_NAME, L""); // Insert puts a row before the current one
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 3);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 2, COLUMN_NAME), L"Amount");
        robot.type(L"Inserted");
        robot.key(VK_RETURN);
        ended();
        robot.click(IDC_FIELDS, 1, COLUMN_NAME);
        robot.key(VK_DELETE);
        EXPECT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 1, COLUMN_NAME).empty(); })) << "Delete empties the cell";
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 3);
        robot.holdKey(VK_CONTROL, true);
        robot.key(VK_DELETE);
        EXPECT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 2; })) << "Ctrl+Delete removes the row";
        robot.holdKey(VK_CONTROL, false);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"Amount");
        robot.press(IDCANCEL);
    });
}

// OpenForm gets no window handle, so the tool has to find its owner itself: the window that is
// active when it is called.
TEST_F(ToolDialog, OwnedByTheActiveWindowUnderTheTitleGiven)
{
    // STATIC is a window class of the system, so none has to be registered.
    HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    SetActiveWindow(owner);
    // Asks which window is really active instead of relying on the one just made.
    const HWND active = GetActiveWindow();
    // The caption is split after the accented letter because the f that follows is a hex digit and
    // would be read as part of the escape.
    run(
        [&](DialogRobot& robot) {
            EXPECT_EQ(GetWindow(robot.window(), GW_OWNER), active);
            robot.press(IDCANCEL);
        },
        "D\xE9" "finitions"); // ANSI: an e with an acute accent
    DestroyWindow(owner);
}

TEST_F(ToolDialog, ImportThenOkWritesWhatFielddefImportWrites)
{
    struct Case {
        const char* csv;      // in tests/tools/import/fixtures, as LibreOffice and Excel users make them
        const char* expected; // what fielddef-import writes for it (tests/tools/import/command_line.cmake)
    } cases[] = {
        {"orders-utf8-comma.csv", "orders.ttx"},
        {"orders-ansi-semicolon.csv", "orders.ttx"},
        {"orders-utf16-tab.csv", "orders.ttx"},
        {"excel-sep-crlf.csv", "excel-sep.ttx"},
    };
    for (const Case& c : cases) {
        const std::string fixtures = testDataPath("tools/import/fixtures/");
        const std::wstring csv = scratch(wideOf(c.csv));
        std::filesystem::copy_file(fixtures + c.csv, csv);
        const std::wstring offered = csv.substr(0, csv.size() - 3) + L"ttx";
        const std::string result = run([&](DialogRobot& robot) {
            importAsGuessed(robot, csv);
            EXPECT_EQ(robot.text(IDC_FILE), offered) << c.csv;
            robot.press(IDOK);
        });
        EXPECT_EQ(wideOf(result), offered) << c.csv;
        EXPECT_EQ(fileBytes(offered), fileBytes(fixtures + c.expected)) << c.csv;
    }
}

namespace {

// What shows which of its languages the tool speaks.
struct ToolLanguageTexts {
    // Shown when a case fails, and also part of the picture's file name.
    const char* language;
    std::wstring cancel;        // the Cancel button
    std::wstring sampleHeading; // the grid's sample column
    std::wstring importTitle;   // Import's file dialog
    std::wstring emptyName;     // the verdict of a new row
    std::wstring warning;       // before a finding of the checker, whose words are English
};
const ToolLanguageTexts englishTexts{"English", L"Cancel", L"Sample", L"Import CSV File", L"The name is empty.",
                                     L"warning: "};
// These are expected word for word, so a changed translation in the tool has to be changed here
// too.
const ToolLanguageTexts germanTexts{"German", L"Abbrechen", L"Beispielwert", L"CSV-Datei importieren",
                                    L"Der Name ist leer.", L"Warnung: "};
const ToolLanguageTexts frenchTexts{"French", L"Annuler", L"Valeur d'exemple", L"Importer un fichier CSV",
                                    L"Le nom est vide.", L"avertissement : "};

// The titles the driver passes, in the ANSI code page.
constexpr const char* germanTitle = "Datenbank-Definitionswerkzeug";
constexpr const char* frenchTitle = "Outil de d\xE9" "finition de base de donn\xE9" "es";

// Holds a reference, so the texts must outlive the case, as the constants above do.
struct TitleCase {
    const char* title;
    const ToolLanguageTexts& texts;
};


// The dialog's words, and a picture of it beside the document's.
void expectTexts(const DialogRobot& robot, const ToolLanguageTexts& texts)
{
    SCOPED_TRACE(texts.language);
    EXPECT_EQ(robot.text(IDCANCEL), texts.cancel);
    EXPECT_EQ(robot.heading(IDC_FIELDS, COLUMN_SAMPLE), texts.sampleHeading);
    // Opens the file dialog only to read its title. It has to be closed again before the tool's
    // own buttons can be used.
    robot.press(IDC_IMPORT);
    HWND files = robot.waitForOwnedWindow();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(DialogRobot(files).title(), texts.importTitle);
    DialogRobot(files).press(IDCANCEL);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(files); }));
    // A new row has no name yet, which brings up the verdict on an empty name without typing
    // anything.
    robot.press(IDC_ADD);
    EXPECT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 0, COLUMN_VERDICT) == texts.emptyName; }));
    addField(robot, {L"Active", L"bool", L"", L"Ja"});
    // The incomplete row stays at index 0, so this one is at 1. Only the word before the finding
    // is translated.
    EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT),
              texts.warning + L"the sample 'Ja' is not a truth value (write 1 or 0, true or false, yes or no) "
                              L"[sample-not-truth-value]");
    EXPECT_TRUE(saveScreenshot(robot.window(), screenshotOf(texts.language)));
}

// Suites of their own for tests that need another locale than the rest. Each test checks the
// locale first and stops when it is run under the wrong one.
class FrenchInterface : public ToolDialog {};
class JapaneseLocale : public ToolDialog {};


} // namespace

TEST_F(ToolDialog, SpeaksTheLanguageItsTitleNamesElseEnglish)
{
    ASSERT_EQ(GetUserDefaultUILanguage(), 0x0409) << "the pinned locale's user interface language";
    const TitleCase cases[] = {{germanTitle, germanTexts},
                               {frenchTitle, frenchTexts},
                               {"Database Definition Tool", englishTexts},
                               {titleOfNoLanguage, englishTexts}};
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        run([&](DialogRobot& robot) { expectTexts(robot, c.texts); }, c.title);
    }
}

TEST_F(FrenchInterface, AnUnknownTitleGivesTheUserInterfaceLanguage)
{
    ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_FRENCH) << "run with a French user interface language";
    const TitleCase cases[] = {{titleOfNoLanguage, frenchTexts},
                               {germanTitle, germanTexts}, // the title first
                               {"Database Definition Tool", englishTexts}};
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        run([&](DialogRobot& robot) { expectTexts(robot, c.texts); }, c.title);
    }
}

TEST_F(FrenchInterface, ADroppedLineIsARowInErrorInTheUsersLanguageWithTheCheckersWords)
{
    const std::wstring path = scratch(L"erreurs.ttx");
    std::ofstream(std::filesystem::path(path), std::ios::binary) << crLfLines({"Nom\tstring\t20", "Ville string 30 Paris"});
    const checker::Finding reason = droppedReasons(path).at(2);
    run([&](DialogRobot& robot) {
        EXPECT_EQ(robot.text(IDC_MAKE_COMMENT), L"En comme&ntaire");
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), path);
        HWND box = robot.waitForOwnedWindow();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(DialogRobot::messageText(box),
                  L"Certaines lignes de '" + path +
                      L"' ne sont pas des champs que lit le pilote. Elles figurent dans la grille comme lignes en "
                      L"erreur : corrigez-les ou transformez-les en commentaires avant d'enregistrer :\n\nLigne 2 : " +
                      wideOf(reason.message));
        DialogRobot(box).press(IDOK);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 2);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT), errorCell(L"erreur : ", reason));
        EXPECT_FALSE(robot.enabled(IDOK));
        robot.selectRow(IDC_FIELDS, 1);
        robot.press(IDC_MAKE_COMMENT);
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 1);
        EXPECT_TRUE(robot.enabled(IDOK));
        robot.press(IDOK);
    }, titleOfNoLanguage); // the user interface's language
    EXPECT_EQ(fileBytes(path), crLfLines({"Nom\tstring\t20", ";Ville string 30 Paris"}));
}

namespace {

// Open of `path`, its message about the dropped lines passed.
void openPassingTheNotice(const DialogRobot& robot, const std::wstring& path)
{
    robot.press(IDC_OPEN);
    chooseInFileDialog(robot.waitForOwnedWindow(), path);
    HWND box = robot.waitForOwnedWindow();
    ASSERT_NE(box, nullptr);
    DialogRobot(box).press(IDOK);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
}

// The file fielddef-check --fix makes of `lines`, each line it leaves
// dropped made a comment: what Fix All and Make Comment on the rest save.
std::string fixedThenCommented(const std::vector<std::string>& lines)
{
    std::vector<std::string> written;
    for (std::string line : checker::textModeLines(checker::fixFile(crLfLines(lines), checker::FixSafety::Safe).bytes)) {
        if (checkDefinitionLine(std::u16string(line.begin(), line.end())).kind == LineKind::Dropped)
            line.insert(0, ";");
        written.push_back(line);
    }
    return crLfLines(written);
}

} // namespace

TEST_P(ToolDialogInLanguage, FixAndFixAllPutRightWhatTheCheckerFixesEachInOneStep)
{
    const std::wstring path = scratch(L"fixable.ttx");
    std::ofstream(std::filesystem::path(path), std::ios::binary) << crLfLines(handWrittenLines);
    const std::string expected = fixedThenCommented(handWrittenLines);
    const std::wstring error = text(IDS_FINDING_ERROR);
    const std::string result = run([&](DialogRobot& robot) {
        openPassingTheNotice(robot, path);
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 12);
        robot.selectRow(IDC_FIELDS, 0);
        EXPECT_FALSE(robot.enabled(IDC_FIX)) << "a field";
        EXPECT_TRUE(robot.enabled(IDC_FIX_ALL));
        robot.selectRow(IDC_FIELDS, 6); // Name\tstring\tSmith: no length, and no mechanical fix
        EXPECT_FALSE(robot.enabled(IDC_FIX));

        // Fix on one row: its line put right reads as a field.
        robot.selectRow(IDC_FIELDS, 2);
        ASSERT_TRUE(robot.enabled(IDC_FIX));
        robot.press(IDC_FIX);
        const wchar_t* cells[] = {L"Status", L"string", L"10", L"active"};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(robot.cell(IDC_FIELDS, 2, column), cells[column]);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 2, COLUMN_VERDICT), text(IDS_VERDICT_BASE));

        // Fix All, one step of Undo.
        const std::vector<std::wstring> beforeFixAll = rowsShown(robot);
        robot.press(IDC_FIX_ALL);
        const std::vector<std::wstring> fixed = rowsShown(robot);
        EXPECT_NE(fixed, beforeFixAll);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"City");
        EXPECT_TRUE(controlKeyGives(robot, 'Z', beforeFixAll)) << "one step undoes every fix";
        EXPECT_TRUE(controlKeyGives(robot, 'Y', fixed));

        // What no fix puts right is kept as it is.
        for (int inError = firstRowInError(robot, error); inError >= 0; inError = firstRowInError(robot, error)) {
            robot.selectRow(IDC_FIELDS, inError);
            EXPECT_FALSE(robot.enabled(IDC_FIX)) << robot.cell(IDC_FIELDS, inError, COLUMN_NAME);
            robot.press(IDC_MAKE_COMMENT);
        }
        EXPECT_FALSE(robot.enabled(IDC_FIX_ALL)) << "no row in error";
        ASSERT_TRUE(robot.enabled(IDOK));
        robot.press(IDOK);
    });
    EXPECT_EQ(wideOf(result), path);
    EXPECT_EQ(fileBytes(path), expected) << "the fixes of fielddef-check --fix, the rest kept as comments";
    const ProgramRun check = runProgram(quoted(wideOf(programPath(FIELDDEF_CHECKER))) + L" " + quoted(path));
    EXPECT_EQ(check.exitCode, 0u) << "fielddef-check passes the file saved:\n" << check.output;
}

TEST_F(FrenchInterface, FixPutsARowRightInTheUsersLanguage)
{
    const std::wstring path = scratch(L"corriger.ttx");
    std::ofstream(std::filesystem::path(path), std::ios::binary) << crLfLines({"Nom\tstring\t20", "Ville,string,30,Paris"});
    run([&](DialogRobot& robot) {
        EXPECT_EQ(robot.text(IDC_FIX), L"Co&rriger");
        EXPECT_EQ(robot.text(IDC_FIX_ALL), L"&Tout corriger");
        openPassingTheNotice(robot, path);
        robot.selectRow(IDC_FIELDS, 1);
        robot.press(IDC_FIX);
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"Ville");
        EXPECT_TRUE(robot.enabled(IDOK));
        robot.press(IDOK);
    }, titleOfNoLanguage); // the user interface's language
    EXPECT_EQ(fileBytes(path), crLfLines({"Nom\tstring\t20", "Ville\tstring\t30\tParis"}));
}

// Under the Japanese ANSI code page the driver's Japanese title reaches the
// tool whole, and names and samples in Japanese are text the driver reads.
TEST_F(JapaneseLocale, ShowsJapaneseAndWritesJapaneseFields)
{
    // In another code page the title and the fields could not be written as ANSI bytes, so the
    // test would fail for the wrong reason.
    ASSERT_EQ(GetACP(), 932u) << "run with the Japanese locale";
    const std::u16string title = u"\u30C7\u30FC\u30BF\u30D9\u30FC\u30B9\u5B9A\u7FA9\u30C4\u30FC\u30EB";
    // One string and two types without a length, so the lengths read back can be compared with
    // those of the other tests.
    const std::vector<TypedField> fields = {
        {L"\u9867\u5BA2\u540D", L"string", L"40", L"\u682A\u5F0F\u4F1A\u793E\u30B5\u30F3\u30D7\u30EB\u5546\u4E8B"},
        {L"\u91D1\u984D", L"currency", L"", L"12.50"},
        {L"\u53D7\u6CE8\u65E5", L"date", L"", L"2024-01-31"},
    };
    const std::wstring target = scratch(L"\u53D7\u6CE8.ttx");
    const std::string result = run(
        [&](DialogRobot& robot) {
            EXPECT_EQ(robot.title(), std::wstring(title.begin(), title.end()));
            EXPECT_EQ(robot.text(IDCANCEL), L"\u30AD\u30E3\u30F3\u30BB\u30EB");
            for (const TypedField& field : fields)
                addField(robot, field);
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(robot.cell(IDC_FIELDS, row, COLUMN_VERDICT), L"OK") << "row " << row;
            // The document's picture in Japanese: a string whose length is being typed.
            addField(robot, {L"\u5099\u8003", L"string", L"", L""});
            EXPECT_EQ(robot.cell(IDC_FIELDS, 3, COLUMN_VERDICT),
                      L"string \u578B\u306E\u30D5\u30A3\u30FC\u30EB\u30C9\u306B\u306F\u9577\u3055\u304C"
                      L"\u5FC5\u8981\u3067\u3059\u3002");
            robot.setText(IDC_FILE, L"C:\\Reports\\\u53D7\u6CE8.ttx");
            robot.doubleClick(IDC_FIELDS, 3, COLUMN_LENGTH);
            // The picture is meant to show the open editor, so it is taken only once that is in
            // place.
            ASSERT_TRUE(waitUntil([&] { return editorOver(robot, 3, COLUMN_LENGTH); }));
            EXPECT_TRUE(saveScreenshot(robot.window(), screenshotOf("Japanese")));
            robot.key(VK_ESCAPE);
            // Remove is pressed only after the edit has ended; then the three complete rows are
            // left and OK is possible again.
            ASSERT_TRUE(waitUntil([&] { return !editorOver(robot, 3, COLUMN_LENGTH); }));
            robot.press(IDC_REMOVE);
            saveAs(robot, target);
        },
        platform::toAnsi(title.c_str(), title.size()).c_str());
    // The path comes back in the ANSI code page, so the expected one is converted the same way.
    // Both wide types have 16 bits on Windows.
    EXPECT_EQ(result, platform::toAnsi(reinterpret_cast<const char16_t*>(target.c_str()), target.size()));
    const auto text = [](const std::wstring& wide) { return std::u16string(wide.begin(), wide.end()); };
    // The length 40 comes back as 82, twice the length plus one, so it counts characters and not
    // the two bytes each of these takes in the file.
    EXPECT_EQ(driverFields(target), (std::vector<ReadField>{{text(fields[0].name), 11, 82, text(fields[0].sample)},
                                                            {text(fields[1].name), 7, 0, u"12.50"},
                                                            {text(fields[2].name), 9, 0, u"2024-01-31"}}));
}

// Import reads the data people have as fielddef-import does, and says under
// the grid what it decided, in the tool's language around the import's words.
TEST_F(ToolDialog, ImportSaysWhatItDecidedUnderTheGrid)
{
    struct Case {
        const char* csv;      // in tests/tools/import/fixtures/local, as LibreOffice and sqlite3 write them
        const char* expected; // what fielddef-import writes for it
        const char* title;    // the tool's language
        const wchar_t* decision;
    } cases[] = {
        {"orders-de.csv", "orders-de.ttx", title,
         L"note: Betrag: currency (decimal commas, thousands separators, \u20AC sign; sample written as 1234.50)"},
        {"orders-us.csv", "orders-us.ttx", germanTitle, L"Anmerkung: Zeit: time (AM and PM; sample written as 08:30:00)"},
        {"dump-sqlite.csv", "dump-sqlite.ttx", title, L"note: amount: number ('NULL' read as empty, sample from row 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        const std::string fixtures = testDataPath("tools/import/fixtures/local/");
        const std::wstring csv = scratch(wideOf(c.csv));
        std::filesystem::copy_file(fixtures + c.csv, csv);
        const std::wstring offered = csv.substr(0, csv.rfind(L'.')) + L".ttx";
        run(
            [&](DialogRobot& robot) {
                importAsGuessed(robot, csv);
                EXPECT_NE(robot.text(IDC_ROW_VERDICT).find(c.decision), std::wstring::npos)
                    << "under the grid: " << robot.text(IDC_ROW_VERDICT);
                robot.press(IDOK);
            },
            c.title);
        EXPECT_EQ(fileBytes(offered), fileBytes(fixtures + c.expected));
    }
}

// A workbook given by mistake: refused with what it is and what to do, no rows.
TEST_F(ToolDialog, ImportRefusesAWorkbook)
{
    const struct {
        const char* workbook;
        const wchar_t* what;
    } cases[] = {{"orders.xlsx", L"is a ZIP archive"}, {"orders.xls", L"is an OLE compound file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workbook);
        const std::wstring workbook = scratch(wideOf(c.workbook));
        std::filesystem::copy_file(testDataPath("tools/import/fixtures/local/") + c.workbook, workbook);
        run([&](DialogRobot& robot) {
            robot.press(IDC_IMPORT);
            chooseInFileDialog(robot.waitForOwnedWindow(), workbook);
            HWND refusal = robot.waitForOwnedWindow();
            ASSERT_NE(refusal, nullptr);
            const std::wstring message = DialogRobot::messageText(refusal);
            EXPECT_NE(message.find(c.what), std::wstring::npos) << message;
            EXPECT_NE(message.find(L"Save the sheet as CSV"), std::wstring::npos) << message;
            DialogRobot(refusal).press(IDOK);
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(refusal); }));
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
            robot.press(IDCANCEL);
        });
    }
}

// A header alone: every column a string, and a warning that says why.
TEST_F(ToolDialog, ImportOfAHeaderAloneWarnsUnderTheGrid)
{
    const std::wstring csv = scratch(L"header.csv");
    std::ofstream(std::filesystem::path(csv), std::ios::binary) << "Id,Name\r\n";
    run([&](DialogRobot& robot) {
        importAsGuessed(robot, csv);
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 2);
        EXPECT_NE(robot.text(IDC_ROW_VERDICT).find(L"warning: '" + csv +
                                                   L"' has no data rows, so every column is a string of 1 character."),
                  std::wstring::npos)
            << robot.text(IDC_ROW_VERDICT);
        robot.press(IDCANCEL);
    });
}
