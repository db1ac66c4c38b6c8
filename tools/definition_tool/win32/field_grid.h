#pragma once
// The grid of fields: a list view in report mode with a column for each
// cell of a row and one for its verdict, and a current cell in the
// selected row, which the keys and the cell editors work on. The list holds
// no rows: it asks for the text of each cell it paints (LVN_GETDISPINFO),
// so a file of ten thousand fields fills it as fast as one of ten.
#include "field_cells.h"
#include "field_row.h"
#include "tool_texts.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <vector>

namespace fielddef::tool {

inline constexpr std::size_t noRow = std::size_t(-1);

class FieldGrid {
public:
    // Sets up the list view `id` of the dialog: its columns with their
    // headings, its look and its keys.
    void attach(HWND dialog, int id, const ToolTexts& texts);

    [[nodiscard]] HWND window() const noexcept { return list_; }
    [[nodiscard]] std::size_t rowCount() const;
    // The grid shows `count` rows, each asked for again.
    void setRowCount(std::size_t count);
    // The row is asked for again.
    void rowChanged(std::size_t index);

    // The focused row when it is selected, else the first selected; noRow for none.
    [[nodiscard]] std::size_t selectedRow() const;
    // Every selected row (Shift and Ctrl select several), in order.
    [[nodiscard]] std::vector<std::size_t> selectedRows() const;
    // The row with the focus, selected or not; noRow for none.
    [[nodiscard]] std::size_t focusedRow() const;
    // Selects the `count` rows from `index` alone (noRow: none), the first
    // with the focus and in view.
    void select(std::size_t index, std::size_t count = 1);
    [[nodiscard]] GridColumn column() const noexcept { return column_; }
    void setColumn(GridColumn column);

    // Shows `editor` over the cell (over the whole row but its verdict for
    // `wholeRow`), above the grid, and gives it the focus.
    void placeEditor(HWND editor, CellPlace cell, bool wholeRow) const;

    // The columns' widths in pixels, left to right; a width of each sets them.
    [[nodiscard]] std::vector<int> columnWidths() const;
    void setColumnWidths(const std::vector<int>& widths);
    // The verdict column takes the width the others leave, never less than
    // drawn: a maximised grid shows whole verdicts, not a wide empty margin.
    void fillWidth() const;

    // The answer to the list view's NM_CUSTOMDRAW: the current cell framed.
    [[nodiscard]] LRESULT customDraw(NMLVCUSTOMDRAW& draw) const;

private:
    [[nodiscard]] RECT cellRect(std::size_t row, GridColumn column) const;

    HWND dialog_ = nullptr;
    HWND list_ = nullptr;
    int verdictWidth_ = 0; // pixels, as drawn
    GridColumn column_ = GridColumn::Name;
};

} // namespace fielddef::tool
