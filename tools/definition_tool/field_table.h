#pragma once
// The rows of the grid in file order, with the edits its buttons make.
#include "field_row.h"

#include <cstddef>
#include <vector>

namespace fielddef::tool {

class FieldTable {
public:
    [[nodiscard]] const std::vector<FieldRow>& rows() const noexcept { return rows_; }
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
    [[nodiscard]] FieldRow& row(std::size_t index) { return rows_.at(index); }

    // Appends a row and gives its index.
    std::size_t add(FieldRow row = {});
    void remove(std::size_t index);
    // False when the row is already at that end.
    bool moveUp(std::size_t index);
    bool moveDown(std::size_t index);
    void replace(std::vector<FieldRow> rows) { rows_ = std::move(rows); }

    // A file the driver reads as typed: at least one row, and no row the
    // reader would drop or change (a file without a field is refused at
    // logon).
    [[nodiscard]] bool savable() const;

private:
    std::vector<FieldRow> rows_;
};

} // namespace fielddef::tool
