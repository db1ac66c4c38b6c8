#include "field_table.h"

#include "row_verdict.h"

#include <algorithm>
#include <utility>

namespace fielddef::tool {
namespace {

bool sameLines(const std::vector<WString>& a, const std::vector<WString>& b) noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const WString& x, const WString& y) { return x.View() == y.View(); });
}

} // namespace

FieldTable FieldTable::forNewFile(const WString& madeBy)
{
    FieldTable table;
    table.keepLine(WString(u"; ") + madeBy);
    return table;
}

std::size_t FieldTable::add(FieldRow row) { return insert(rows_.size(), std::move(row)); }

std::size_t FieldTable::insert(std::size_t index, FieldRow row)
{
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + std::ptrdiff_t(index), std::move(row));
    // The lines before the old row now stand before the new one.
    linesBefore_.insert(linesBefore_.begin() + std::ptrdiff_t(index) + 1, std::vector<WString>());
    return index;
}

void FieldTable::remove(std::size_t index)
{
    if (index >= rows_.size())
        return;
    // Prepending keeps file order: with lists [A], [B], [C], removing row 0 leaves [A, B], [C].
    // The entry at index + 1 exists even for the last row.
    std::vector<WString>& next = linesBefore_[index + 1];
    next.insert(next.begin(), linesBefore_[index].begin(), linesBefore_[index].end());
    linesBefore_.erase(linesBefore_.begin() + std::ptrdiff_t(index));
    rows_.erase(rows_.begin() + std::ptrdiff_t(index));
}

void FieldTable::replaceWithLine(std::size_t index, const WString& line)
{
    if (index >= rows_.size())
        return;
    linesBefore_[index].push_back(line);
    remove(index);
}

bool FieldTable::moveUp(std::size_t index)
{
    if (index == 0 || index >= rows_.size())
        return false;
    std::swap(rows_[index - 1], rows_[index]);
    return true;
}

// Moving a row down is moving the one beneath it up; for the largest index the sum wraps to 0,
// which moveUp refuses.
bool FieldTable::moveDown(std::size_t index) { return index + 1 < rows_.size() && moveUp(index + 1); }

bool FieldTable::savable() const
{
    // all_of also holds for no rows, hence the separate test.
    return !rows_.empty() &&
           std::all_of(rows_.begin(), rows_.end(), [](const FieldRow& row) { return judgeRow(row) == RowFault::None; });
}

bool FieldTable::operator==(const FieldTable& other) const noexcept
{
    return rows_ == other.rows_ && std::equal(linesBefore_.begin(), linesBefore_.end(), other.linesBefore_.begin(),
                                              other.linesBefore_.end(), sameLines);
}

} // namespace fielddef::tool
