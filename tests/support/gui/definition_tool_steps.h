#pragma once
// Steps a designer takes in the definition tool's dialog, for the tests
// that drive it directly and through the driver.
#include "support/gui/dialog_robot.h"

#include <functional>
#include <string>
#include <vector>

namespace fielddef::testing {

struct TypedField {
    std::wstring name;
    std::wstring keyword;
    std::wstring length; // typed for strings only, empty included
    std::wstring sample;
};

// Whether a cell editor stands over the cell of the field grid.
[[nodiscard]] bool editorOver(const DialogRobot& robot, int row, int column);

// Add, then the cells of the new row, typed in, one Tab after another, and
// Enter after the last, which starts another new row, left with Escape.
void addField(const DialogRobot& robot, const TypedField& field);

// A double-click on the cell, the text typed or the keyword chosen, Enter
// (and on the last row Escape from the new row that Enter starts).
void setCell(const DialogRobot& robot, int row, int column, const std::wstring& text);

// Enter while the last row, `row`, is edited: the new row under it, its
// name cell being edited; then Escape, which leaves no trace of it.
void enterOnTheLastRow(const DialogRobot& robot, int row);
// Whether the empty new row `row` stands under the last one, its name cell edited.
[[nodiscard]] bool editingNewRow(const DialogRobot& robot, int row);

// After Import's file dialog: the "Import Options" dialog that shows the
// guess (a robot without a window when none came).
[[nodiscard]] DialogRobot importOptions(const DialogRobot& robot);

// Presses OK in the dialog and waits until it is gone.
void pressOkIn(const DialogRobot& dialog);

// Import of the CSV file `path` as guessed: the file chosen in Import's
// file dialog, and OK pressed in the options dialog that follows.
void importAsGuessed(const DialogRobot& robot, const std::wstring& path);

// Types the file name and presses OK, which writes the file and closes the dialog.
void saveAs(const DialogRobot& robot, const std::wstring& path);

// Ctrl and the key on the field grid, until `done`; whether it came.
[[nodiscard]] bool controlKeyUntil(const DialogRobot& robot, WPARAM key, const std::function<bool()>& done);

// The three fields of the examples.
[[nodiscard]] std::vector<TypedField> threeFields();

} // namespace fielddef::testing
