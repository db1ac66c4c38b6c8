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

// A note under the grid: the string `id` of the tool's table with its insert.
struct PasteNote {
    UINT id;
    std::wstring insert;
};

struct PasteCase {
    const char* label;
    std::wstring clipboard; // as LibreOffice and Excel put a range: TABs, CR LF, a CR LF at the end
    std::vector<std::wstring> rows;
    std::vector<PasteNote> notes; // under the grid, after the selected row's verdict
};

const PasteNote namesOnly = {IDS_PASTED_NAMES_ONLY, L""};

const PasteCase pasteCases[] = {
    {"four columns under their headings",
     L"Name\tType\tLength\tSample\r\nCustomer\tstring\t40\tChevalier\r\nAmount\tcurrency\t\t12.50\r\n",
     {L"Kept|string|20|", L"Customer|string|40|Chevalier", L"Amount|currency||12.50"},
     {{IDS_PASTED_HEADING, L"Name, Type, Length, Sample"}}},
    {"one column of names", L"City\r\nCountry\r\n", {L"Kept|string|20|", L"City|string|1|", L"Country|string|1|"},
     {namesOnly}},
    {"one column under its heading", L"Field\r\nCity\r\nCountry\r\n",
     {L"Kept|string|20|", L"City|string|1|", L"Country|string|1|"}, {{IDS_PASTED_HEADING, L"Field"}, namesOnly}},
    {"one column under a French heading", L"Nom\r\nVille\r\nPays\r\n",
     {L"Kept|string|20|", L"Ville|string|1|", L"Pays|string|1|"}, {{IDS_PASTED_HEADING, L"Nom"}, namesOnly}},
    {"a cell that holds a semicolon", L"Note\tstring\t10\tA; B\r\n", {L"Kept|string|20|", L"Note|string|10|A, B"}, {}},
};

// The text under the grid after the paste.
std::wstring pasteAfterOneRow(const DialogRobot& robot, const PasteCase& c)
{
    addField(robot, {L"Kept", L"string", L"20", L""});
    putOnClipboard(c.clipboard);
    const std::vector<std::wstring> before = cellsShown(robot);
    EXPECT_TRUE(controlKeyShows(robot, 'V', c.rows)) << "Ctrl+V pastes after the row";
    const std::wstring underTheGrid = robot.text(IDC_ROW_VERDICT);
    EXPECT_TRUE(controlKeyShows(robot, 'Z', before)) << "one step of Undo";
    return underTheGrid;
}

} // namespace

TEST_P(ToolDialogInLanguage, PastesASpreadsheetsRowsAfterTheFocusedRow)
{
    for (const PasteCase& c : pasteCases) {
        SCOPED_TRACE(c.label);
        std::wstring notes;
        for (const PasteNote& note : c.notes)
            notes += (notes.empty() ? L"" : L"\n") + text(IDS_FINDING_NOTE, text(note.id, note.insert));
        run([&](DialogRobot& robot) {
            const std::wstring underTheGrid = pasteAfterOneRow(robot, c);
            if (notes.empty())
                EXPECT_EQ(underTheGrid.find(text(IDS_FINDING_NOTE)), std::wstring::npos) << "nothing to note: " << underTheGrid;
            else
                EXPECT_TRUE(underTheGrid.ends_with(notes)) << "the notes under the grid: " << underTheGrid;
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
