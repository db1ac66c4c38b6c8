#pragma once
// Rows as the clipboard carries them between the grid and a spreadsheet:
// one line of TAB-separated cells (name, type, length, sample) per row,
// CR LF between rows, as spreadsheets copy a range.
#include "field_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

// The text of the rows: the four cells of a field (no length but for a
// string), a dropped line as it stands.
[[nodiscard]] std::u16string clipboardText(const std::vector<FieldRow>& rows);

// What pasted text gives, and what was decided of it on the way.
struct PastedRows {
    std::vector<FieldRow> rows;
    bool namesOnly = false; // one column: names, typed as Import types a column with no values
    std::u16string heading; // the first record's cells, left out as a heading; empty for none
};

// The rows of clipboard text, read as a TAB-separated CSV text and each
// cell as a definition line can hold it (cell_text.h). A single column is
// names, and a first record that titles a column of names ("Name",
// "Field") is its heading when names follow it; more columns are name,
// type, length and sample, and a first record whose type is no keyword is
// their heading. A record that does not read as a field is a dropped line,
// to be put right in the grid.
[[nodiscard]] PastedRows rowsFromClipboard(std::u16string_view text);

} // namespace fielddef::tool
