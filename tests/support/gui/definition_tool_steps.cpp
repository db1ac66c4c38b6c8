#include "support/gui/definition_tool_steps.h"

#include "import_options_resource_ids.h"
#include "resource_ids.h"

#include <gtest/gtest.h>

namespace fielddef::testing {
namespace {

// Into the editor over the cell: text typed, or a keyword chosen.
void enter(const DialogRobot& robot, int column, const std::wstring& text)
{
    if (column == COLUMN_TYPE)
        robot.choose(IDC_CELL_TYPE, text);
    else
        robot.setText(IDC_CELL_EDIT, text);
}

} // namespace

bool editorOver(const DialogRobot& robot, int row, int column)
{
    const RECT cell = robot.cellRect(IDC_FIELDS, row, column);
    for (const int id : {IDC_CELL_EDIT, IDC_CELL_TYPE}) {
        RECT editor{};
        HWND window = robot.control(id);
        if (!IsWindowVisible(window) || !GetWindowRect(window, &editor))
            continue;
        // The cell's middle: a dropped line's editor spans the row.
        const POINT middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        if (PtInRect(&editor, middle))
            return true;
    }
    return false;
}

void addField(const DialogRobot& robot, const TypedField& field)
{
    const int row = robot.rowCount(IDC_FIELDS);
    robot.press(IDC_ADD);
    ASSERT_EQ(robot.rowCount(IDC_FIELDS), row + 1);
    ASSERT_EQ(robot.selectedRow(IDC_FIELDS), row) << "the new row is the one being edited";
    const std::pair<int, const std::wstring*> cells[] = {
        {COLUMN_NAME, &field.name}, {COLUMN_TYPE, &field.keyword}, {COLUMN_LENGTH, &field.length},
        {COLUMN_SAMPLE, &field.sample}};
    for (const auto& [column, text] : cells) {
        if (column == COLUMN_LENGTH && field.keyword != L"string")
            continue; // Tab passes over a length that the type has not
        if (column != COLUMN_NAME)
            robot.key(VK_TAB);
        ASSERT_TRUE(waitUntil([&] { return editorOver(robot, row, column); })) << "editing column " << column;
        enter(robot, column, *text);
    }
    enterOnTheLastRow(robot, row);
}

void enterOnTheLastRow(const DialogRobot& robot, int row)
{
    robot.key(VK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return editingNewRow(robot, row + 1); })) << "Enter on the last row starts a new row";
    robot.key(VK_ESCAPE);
    ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == row + 1 && robot.focus() == robot.control(IDC_FIELDS); }))
        << "Escape leaves the new row empty, and nothing of it";
}

bool editingNewRow(const DialogRobot& robot, int row)
{
    // The focus too: a key sent before the editor has it would go to the grid.
    return robot.rowCount(IDC_FIELDS) == row + 1 && editorOver(robot, row, COLUMN_NAME) &&
           robot.focus() == robot.control(IDC_CELL_EDIT) && robot.text(IDC_CELL_EDIT).empty();
}

void setCell(const DialogRobot& robot, int row, int column, const std::wstring& text)
{
    robot.doubleClick(IDC_FIELDS, row, column);
    ASSERT_TRUE(waitUntil([&] { return editorOver(robot, row, column); }))
        << "no editor over " << row << ", " << column;
    enter(robot, column, text);
    if (row + 1 == robot.rowCount(IDC_FIELDS))
        return enterOnTheLastRow(robot, row);
    robot.key(VK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return !editorOver(robot, row, column); })) << "Enter ends the edit";
}

DialogRobot importOptions(const DialogRobot& robot)
{
    HWND options = nullptr;
    // Its control, since its title is in the tool's language.
    EXPECT_TRUE(waitUntil([&] {
        options = robot.ownedWindow();
        return options && GetDlgItem(options, IDC_IMPORT_DELIMITER);
    })) << "no Import Options dialog came";
    return DialogRobot(options);
}

void pressOkIn(const DialogRobot& dialog)
{
    ASSERT_NE(dialog.window(), nullptr);
    dialog.press(IDOK);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog.window()); })) << "the dialog stays";
}

void importAsGuessed(const DialogRobot& robot, const std::wstring& path)
{
    robot.press(IDC_IMPORT);
    chooseInFileDialog(robot.waitForOwnedWindow(), path);
    pressOkIn(importOptions(robot));
}

void saveAs(const DialogRobot& robot, const std::wstring& path)
{
    robot.setText(IDC_FILE, path);
    robot.press(IDOK);
}

bool controlKeyUntil(const DialogRobot& robot, WPARAM key, const std::function<bool()>& done)
{
    robot.holdKey(VK_CONTROL, true);
    robot.keyIn(IDC_FIELDS, key);
    const bool came = waitUntil(done);
    robot.holdKey(VK_CONTROL, false);
    return came;
}

std::vector<TypedField> threeFields()
{
    return {
        {L"Customer", L"string", L"40", L"Vins et alcools Chevalier"},
        {L"Amount", L"currency", L"", L"12.50"},
        {L"OrderDate", L"date", L"", L"2024-01-31"},
    };
}

} // namespace fielddef::testing
