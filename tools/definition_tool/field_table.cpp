#include "field_table.h"

#include "row_verdict.h"

#include <algorithm>
#include <utility>

namespace fielddef::tool {

std::size_t FieldTable::add(FieldRow row)
{
    rows_.push_back(std::move(row));
    return rows_.size() - 1;
}

void FieldTable::remove(std::size_t index)
{
    if (index < rows_.size())
        rows_.erase(rows_.begin() + std::ptrdiff_t(index));
}

bool FieldTable::moveUp(std::size_t index)
{
    if (index == 0 || index >= rows_.size())
        return false;
    std::swap(rows_[index - 1], rows_[index]);
    return true;
}

bool FieldTable::moveDown(std::size_t index) { return index + 1 < rows_.size() && moveUp(index + 1); }

bool FieldTable::savable() const
{
    return !rows_.empty() &&
           std::all_of(rows_.begin(), rows_.end(), [](const FieldRow& row) { return judgeRow(row) == RowFault::None; });
}

} // namespace fielddef::tool
