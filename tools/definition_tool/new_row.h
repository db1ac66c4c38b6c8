#pragma once
// The empty row a table design view shows under the last one for the next
// field. While nothing is typed into it, it is no row of the table: it is
// never in error, never written, never a change to save, and leaving it
// leaves nothing behind. What is typed into it makes it the table's last row.
#include "field_table.h"
#include "table_history.h"

#include <cstddef>

namespace fielddef::tool {

class NewRow {
public:
    // Shown after the table's rows; its index.
    std::size_t open(const FieldTable& table) noexcept
    {
        open_ = true;
        return table.size();
    }
    // Left empty: gone without a trace.
    void close() noexcept { open_ = false; }

    [[nodiscard]] bool isOpen() const noexcept { return open_; }
    [[nodiscard]] bool isAt(const FieldTable& table, std::size_t row) const noexcept
    {
        return open_ && row == table.size();
    }
    // The rows the grid shows: the table's, and the new row while it is open.
    [[nodiscard]] std::size_t shownRows(const FieldTable& table) const noexcept { return table.size() + (open_ ? 1 : 0); }

    // Something was typed into it: it becomes the table's last row, as a
    // field ready for its name is, and Undo of that takes it away again.
    // Its index.
    std::size_t take(FieldTable& table, TableHistory& history);

private:
    bool open_ = false;
};

} // namespace fielddef::tool
