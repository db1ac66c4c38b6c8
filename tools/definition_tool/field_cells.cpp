#include "field_cells.h"

#include <iterator>

namespace fielddef::tool {
namespace {

constexpr GridColumn editedColumns[] = {GridColumn::Name, GridColumn::Type, GridColumn::Length, GridColumn::Sample};
constexpr int editedCount = int(std::size(editedColumns));

} // namespace

WString& cellText(FieldRow& row, GridColumn column)
{
    if (isDroppedLine(row))
        return row.droppedLine;
    switch (column) {
    case GridColumn::Name: return row.name;
    case GridColumn::Type: return row.keyword;
    case GridColumn::Length: return row.length;
    default: return row.sample;
    }
}

bool editable(const FieldRow& row, GridColumn column)
{
    if (isDroppedLine(row))
        return column == GridColumn::Name;
    return column == GridColumn::Length ? takesLength(row) : column != GridColumn::Verdict;
}

std::optional<CellPlace> neighbourCell(const FieldTable& table, CellPlace from, bool forward)
{
    if (from.row == table.size() && from.row > 0 && !forward) // the new row under the last: back into the last
        return neighbourCell(table, {from.row - 1, GridColumn::Verdict}, false);
    int at = 0;
    while (at < editedCount && editedColumns[at] != from.column)
        ++at;
    for (std::size_t row = from.row; row < table.size();) {
        at += forward ? 1 : -1;
        if (at >= editedCount || at < 0) {
            if (forward ? row + 1 >= table.size() : row == 0)
                return std::nullopt;
            row = forward ? row + 1 : row - 1;
            at = forward ? 0 : editedCount - 1;
        }
        if (editable(table.rows()[row], editedColumns[at]))
            return CellPlace{row, editedColumns[at]};
    }
    return std::nullopt;
}

} // namespace fielddef::tool
