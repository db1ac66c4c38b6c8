// The new row under the last one, as a table design view offers it, on a
// real display while OpenForm waits: no field until something is typed
// into it, and nothing left of it when it is left empty.
#include "read_back.h"
#include "resource_ids.h"
#include "tool_dialog_fixture.h"
#include "support/gui/definition_tool_steps.h"
#include "support/file_bytes.h"
#include "support/gui/dialog_robot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

using namespace fielddef::testing;

namespace {

const TypedField kept{L"Kept", L"string", L"20", L""};

// The last of the rows selected on the grid, the new row started under it by `key`.
void startNewRow(const DialogRobot& robot, WPARAM key)
{
    const int rows = robot.rowCount(IDC_FIELDS);
    robot.click(IDC_FIELDS, rows - 1, COLUMN_SAMPLE);
    ASSERT_TRUE(waitUntil([&] { return robot.selectedRow(IDC_FIELDS) == rows - 1; }));
    robot.keyIn(IDC_FIELDS, key);
    ASSERT_TRUE(waitUntil([&] { return editingNewRow(robot, rows); })) << "a new row under the last one";
}

// Ctrl and the key on the grid, until it shows `rows` rows.
bool controlKeyLeavesRows(const DialogRobot& robot, WPARAM key, int rows)
{
    return controlKeyUntil(robot, key, [&] { return robot.rowCount(IDC_FIELDS) == rows; });
}

void cancelWithoutSaving(const DialogRobot& robot)
{
    robot.press(IDCANCEL);
    if (HWND question = robot.waitForOwnedWindow())
        DialogRobot(question).press(IDNO);
}

} // namespace

TEST_F(ToolDialog, EnterAndDownOnTheLastRowStartANewRowThatIsNoFieldYet)
{
    run([&](DialogRobot& robot) {
        addField(robot, kept); // Enter while the last cell is edited, then Escape from the new row
        for (const WPARAM key : {VK_DOWN, VK_RETURN}) {
            SCOPED_TRACE(key == VK_DOWN ? "Down" : "Enter");
            startNewRow(robot, key);
            EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 1);
            EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_TYPE), L"") << "no field yet";
            EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT), L"") << "nor in error";
            EXPECT_EQ(robot.text(IDC_ROW_VERDICT), L"");
            EXPECT_TRUE(robot.enabled(IDOK)) << "its empty name keeps nothing from being saved";
            EXPECT_FALSE(robot.enabled(IDC_REMOVE)) << "nothing to remove";

            robot.key(VK_RETURN);
            robot.key(VK_DOWN);
            robot.type(L"X"); // after them, into the same row
            ASSERT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 1, COLUMN_NAME) == L"X"; }));
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), 2) << "Enter and Down on the empty new row do nothing more";
            robot.key(VK_ESCAPE);
            EXPECT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 1; })) << "Escape takes the typed row back";
            EXPECT_TRUE(waitUntil([&] { return robot.focus() == robot.control(IDC_FIELDS); }));
            EXPECT_EQ(robot.selectedRow(IDC_FIELDS), 0) << "back on the row it started from";
        }
        startNewRow(robot, VK_DOWN);
        robot.click(IDC_FIELDS, 0, COLUMN_NAME);
        EXPECT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 1; })) << "a click elsewhere leaves nothing of it";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Kept");
        startNewRow(robot, VK_DOWN);
        robot.holdKey(VK_SHIFT, true);
        robot.key(VK_TAB);
        EXPECT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 1 && editorOver(robot, 0, COLUMN_SAMPLE); }))
            << "Shift+Tab goes back to the last row's last cell";
        robot.holdKey(VK_SHIFT, false);
        robot.key(VK_ESCAPE);
        cancelWithoutSaving(robot);
    });
}

TEST_F(ToolDialog, TypingIntoTheNewRowMakesItARowThatUndoTakesAway)
{
    run([&](DialogRobot& robot) {
        addField(robot, kept);
        startNewRow(robot, VK_DOWN);
        robot.type(L"City");
        ASSERT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 1, COLUMN_NAME) == L"City"; }));
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_TYPE), L"string") << "a row as Add makes it";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_LENGTH), L"20");
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_VERDICT), L"OK");
        robot.key(VK_RETURN);
        ASSERT_TRUE(waitUntil([&] { return editingNewRow(robot, 2); })) << "Enter goes on to the next new row";
        robot.type(L"Zip");
        ASSERT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 2, COLUMN_NAME) == L"Zip"; }));
        robot.setText(IDC_CELL_EDIT, L"");
        EXPECT_TRUE(waitUntil([&] { return robot.cell(IDC_FIELDS, 2, COLUMN_VERDICT) == L"The name is empty."; }))
            << "typed into, it is a row like any other";
        EXPECT_FALSE(robot.enabled(IDOK));
        robot.type(L"Zip");
        robot.key(VK_RETURN);
        ASSERT_TRUE(waitUntil([&] { return editingNewRow(robot, 3); }));
        robot.key(VK_ESCAPE);
        ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 3 && robot.focus() == robot.control(IDC_FIELDS); }));
        EXPECT_TRUE(robot.enabled(IDOK));

        // The empty row left no step of Undo; the typed one is one step, however many keys it took.
        EXPECT_TRUE(controlKeyLeavesRows(robot, 'Z', 2)) << "Undo removes the typed new row";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"City");
        EXPECT_TRUE(controlKeyLeavesRows(robot, 'Z', 1)) << "one step for each";
        EXPECT_TRUE(controlKeyLeavesRows(robot, 'Y', 2)) << "and Redo brings it back";
        EXPECT_EQ(robot.cell(IDC_FIELDS, 1, COLUMN_NAME), L"City");
        cancelWithoutSaving(robot);
    });
}

TEST_F(ToolDialog, AnEmptyNewRowIsNeitherWrittenNorAskedAbout)
{
    const std::wstring target = scratch(L"kept.ttx");
    const std::string written = run([&](DialogRobot& robot) {
        addField(robot, kept);
        startNewRow(robot, VK_DOWN);
        saveAs(robot, target);
    });
    EXPECT_EQ(std::wstring(written.begin(), written.end()), target);
    EXPECT_EQ(fileBytes(target), "; Made by the Database Definition Tool (pmddt32.dll)\r\nKept\tstring\t20\r\n")
        << "no line for the empty row";

    const std::string cancelled = run([&](DialogRobot& robot) {
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), target);
        ASSERT_EQ(robot.rowCount(IDC_FIELDS), 1);
        startNewRow(robot, VK_RETURN);
        robot.press(IDCANCEL);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(robot.window()); })) << "no question about saving it";
    });
    EXPECT_EQ(cancelled, "");
}
