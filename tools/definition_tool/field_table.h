#pragma once
// The rows of the grid in file order, and the comment and blank lines of
// the file around them. A kept line stands before a row, or after the last
// one, and stays where it stood while rows are added, removed and moved:
// the rows move among the lines, which the grid never shows.
#include "field_row.h"

#include <cstddef>
#include <vector>

namespace fielddef::tool {

class FieldTable {
public:
    FieldTable() = default;
    // A table for a new file, whose first line is the comment "; " + madeBy.
    [[nodiscard]] static FieldTable forNewFile(const WString& madeBy);

    [[nodiscard]] const std::vector<FieldRow>& rows() const noexcept { return rows_; }
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
    [[nodiscard]] FieldRow& row(std::size_t index) { return rows_.at(index); }
    // The kept lines before row `index`; with index size(), those after the last row.
    [[nodiscard]] const std::vector<WString>& linesBefore(std::size_t index) const { return linesBefore_.at(index); }

    // Appends a kept line after everything so far.
    void keepLine(const WString& text) { linesBefore_.back().push_back(text); }
    // Appends a row after everything so far and gives its index.
    std::size_t add(FieldRow row = {});
    // Puts a row just before row `index` (after the lines kept before it)
    // and gives its index; past the end it appends.
    std::size_t insert(std::size_t index, FieldRow row = {});
    // The lines kept before the row stay, before the row that follows.
    void remove(std::size_t index);
    // The row becomes the kept line `line`, where the row stood.
    void replaceWithLine(std::size_t index, const WString& line);
    // False when the row is already at that end.
    bool moveUp(std::size_t index);
    bool moveDown(std::size_t index);

    // A file the driver reads as typed: at least one row, and no row the
    // reader would drop or change (a file without a field is refused at
    // logon).
    [[nodiscard]] bool savable() const;

    // Rows and kept lines alike, code unit by code unit.
    [[nodiscard]] bool operator==(const FieldTable& other) const noexcept;

private:
    std::vector<FieldRow> rows_;
    std::vector<std::vector<WString>> linesBefore_ = std::vector<std::vector<WString>>(1); // one more than rows_
};

} // namespace fielddef::tool
