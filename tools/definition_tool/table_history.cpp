#include "table_history.h"

#include <utility>

namespace fielddef::tool {

void TableHistory::record(const FieldTable& before)
{
    if (undone_.size() == deepest)
        undone_.erase(undone_.begin());
    undone_.push_back(before);
    redone_.clear();
}

std::optional<FieldTable> TableHistory::undo(const FieldTable& current) { return step(undone_, redone_, current); }

std::optional<FieldTable> TableHistory::redo(const FieldTable& current) { return step(redone_, undone_, current); }

std::optional<FieldTable> TableHistory::step(std::vector<FieldTable>& from, std::vector<FieldTable>& to,
                                             const FieldTable& current)
{
    if (from.empty())
        return std::nullopt;
    FieldTable table = std::move(from.back());
    from.pop_back();
    to.push_back(current);
    return table;
}

void TableHistory::withdraw()
{
    if (!undone_.empty())
        undone_.pop_back();
}

void TableHistory::clear()
{
    undone_.clear();
    redone_.clear();
}

} // namespace fielddef::tool
