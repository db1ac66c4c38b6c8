#pragma once
// The cells of the grid a designer edits: a row's name, type, length and
// sample, the columns they stand in, and the order Tab goes through them.
#include "field_table.h"

#include <cstddef>
#include <optional>

namespace fielddef::tool {

// The grid's columns, left to right; the verdict is shown, never edited.
enum class GridColumn : int { Name, Type, Length, Sample, Verdict };

struct CellPlace {
    std::size_t row;
    GridColumn column;
};

// The text of the row's cell in an edited column (the keyword for the
// type); a dropped line's whole text, which stands in its first column.
[[nodiscard]] WString& cellText(FieldRow& row, GridColumn column);

// Every column but the verdict, and the length only for a string; only
// the first column of a dropped line.
[[nodiscard]] bool editable(const FieldRow& row, GridColumn column);

// The next (forward) or previous cell that can be edited, row after row;
// none past either end. From the row after the last (a new row, not yet
// in the table), back is the last row's last cell, forward none.
[[nodiscard]] std::optional<CellPlace> neighbourCell(const FieldTable& table, CellPlace from, bool forward);

} // namespace fielddef::tool
