// Rows copied, cut and pasted through the clipboard, as between the grid
// and a spreadsheet, on a real display while OpenForm waits.
#include "tool_dialog_languages.h"
#include "resource_ids.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

using namespace fielddef::testing;

namespace {

void putOnClipboard(const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    CloseClipboard();
}

std::wstring clipboardText()
{
    if (!OpenClipboard(nullptr))
        return L"(the clipboard does not open)";
    std::wstring text;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

// Each row's cells but its verdict, separated by '|'.
std::vector<std::wstring> cellsShown(const DialogRobot& robot)
{
    std::vector<std::wstring> rows;
    for (int row = 0; row < robot.rowCount(IDC_FIELDS); ++row) {
        std::wstring cells = robot.cell(IDC_FIELDS, row, COLUMN_NAME);
        for (const int column : {COLUMN_TYPE, COLUMN_LENGTH, COLUMN_SAMPLE})
            cells += L"|" + robot.cell(IDC_FIELDS, row, column);
        rows.push_back(cells);
    }
    return rows;
}

// Ctrl and the key on the grid, until the grid shows `expected`.
bool controlKeyShows(const DialogRobot& robot, WPARAM key, const std::vector<std::wstring>& expected)
{
    return controlKeyUntil(robot, key, [&] { return cellsShown(robot) == expected; });
}

struct PasteCase {
    const char* label;
    std::wstring clipboard; // as LibreOffice and Excel put a range: TABs, CR LF, a CR LF at the end
    std::vector<std::wstring> rows;
    std::wstring notes; // under the grid, after the selected row's verdict
};

const std::wstring namesOnlyNote = L"note: The pasted text holds names only, so every pasted row is a string of 1 character.";

const PasteCase pasteCases[] = {
    {"four columns under their headings",
     L"Name\tType\tLength\tSample\r\nCustomer\tstring\t40\tChevalier\r\nAmount\tcurrency\t\t12.50\r\n",
     {L"Kept|string|20|", L"Customer|string|40|Chevalier", L"Amount|currency||12.50"},
     L"note: The first pasted line, 'Name, Type, Length, Sample', is a heading, so it is not pasted as a field."},
    {"one column of names", L"City\r\nCountry\r\n", {L"Kept|string|20|", L"City|string|1|", L"Country|string|1|"},
     namesOnlyNote},
    {"one column under its heading", L"Field\r\nCity\r\nCountry\r\n",
     {L"Kept|string|20|", L"City|string|1|", L"Country|string|1|"},
     L"note: The first pasted line, 'Field', is a heading, so it is not pasted as a field.\n" + namesOnlyNote},
    {"a cell that holds a semicolon", L"Note\tstring\t10\tA; B\r\n", {L"Kept|string|20|", L"Note|string|10|A, B"}, L""},
};

bool endsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void pasteAfterOneRow(const DialogRobot& robot, const PasteCase& c)
{
    addField(robot, {L"Kept", L"string", L"20", L""});
    putOnClipboard(c.clipboard);
    const std::vector<std::wstring> before = cellsShown(robot);
    EXPECT_TRUE(controlKeyShows(robot, 'V', c.rows)) << "Ctrl+V pastes after the row";
    const std::wstring underTheGrid = robot.text(IDC_ROW_VERDICT);
    if (c.notes.empty())
        EXPECT_EQ(underTheGrid.find(L"note"), std::wstring::npos) << "nothing to note: " << underTheGrid;
    else
        EXPECT_TRUE(endsWith(underTheGrid, c.notes)) << "the notes under the grid: " << underTheGrid;
    EXPECT_TRUE(controlKeyShows(robot, 'Z', before)) << "one step of Undo";
}

} // namespace

TEST_P(ToolDialogInLanguage, PastesASpreadsheetsRowsAfterTheFocusedRow)
{
    for (const PasteCase& c : pasteCases) {
        SCOPED_TRACE(c.label);
        run([&](DialogRobot& robot) {
            pasteAfterOneRow(robot, c);
            robot.press(IDCANCEL);
            if (HWND question = robot.waitForOwnedWindow())
                DialogRobot(question).press(IDNO);
        });
    }
}

TEST_P(ToolDialogInLanguage, CopiesAndCutsTheSelectedRows)
{
    run([&](DialogRobot& robot) {
        for (const TypedField& field : threeFields())
            addField(robot, field);
        const std::vector<std::wstring> three = cellsShown(robot);
        robot.selectRow(IDC_FIELDS, 0);
        robot.selectAlso(IDC_FIELDS, 2);
        putOnClipboard(L"");
        EXPECT_TRUE(controlKeyUntil(robot, 'C', [] { return !clipboardText().empty(); }));
        EXPECT_EQ(clipboardText(), L"Customer\tstring\t40\tVins et alcools Chevalier\r\nOrderDate\tdate\t\t2024-01-31");

        EXPECT_TRUE(controlKeyShows(robot, 'X', {three[1]})) << "Ctrl+X removes both";
        EXPECT_TRUE(controlKeyShows(robot, 'Z', three)) << "as one step of Undo";
        robot.selectRow(IDC_FIELDS, 0);
        robot.selectAlso(IDC_FIELDS, 1);
        robot.press(IDC_REMOVE);
        EXPECT_EQ(cellsShown(robot), std::vector<std::wstring>{three[2]}) << "Remove removes both";
        EXPECT_TRUE(controlKeyShows(robot, 'Z', three)) << "as one step of Undo";
        robot.press(IDCANCEL);
        if (HWND question = robot.waitForOwnedWindow())
            DialogRobot(question).press(IDNO);
    });
}

class FrenchInterfaceClipboard : public ToolDialog {};

TEST_F(FrenchInterfaceClipboard, PastesAColumnOfNamesUnderItsHeadingInTheUsersLanguage)
{
    ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_FRENCH) << "run with a French user interface language";
    run([&](DialogRobot& robot) {
        const PasteCase underItsHeading = {
            "a column of names under its French heading", L"Nom\r\nVille\r\nPays\r\n",
            {L"Kept|string|20|", L"Ville|string|1|", L"Pays|string|1|"},
            L"remarque : La premi\u00E8re ligne coll\u00E9e, 'Nom', est un en-t\u00EAte : elle n'est donc pas coll\u00E9e "
            L"comme champ.\nremarque : Le texte coll\u00E9 ne contient que des noms : chaque ligne coll\u00E9e est donc "
            L"une cha\u00EEne de 1 caract\u00E8re."};
        pasteAfterOneRow(robot, underItsHeading);
        robot.press(IDCANCEL);
        if (HWND question = robot.waitForOwnedWindow())
            DialogRobot(question).press(IDNO);
    }, "D\xE9" "finitions"); // a title of no language: the user's
}
