#pragma once
// Import: a first set of rows from a CSV file. The header record gives the
// names, each column's values its type, and the first data record the
// samples; every cell as a definition line can hold it (cell_text.h).
#include "field_row.h"
#include "field_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

// One row per header cell, in order. A header cell with nothing in it is
// named "Column" and its number (from 1), or left out when its column is
// empty throughout. No rows when the text has no header record.
[[nodiscard]] std::vector<FieldRow> rowsFromCsv(std::u16string_view text);
// What Import gives: the table of a new file (its comment line toolMadeBy)
// holding rowsFromCsv's rows.
[[nodiscard]] FieldTable tableFromCsv(std::u16string_view text);

// The row of a column named `name` whose cells are `values`, in record
// order, the name and the cells already as a line can hold them
// (cellText): the type guessed from all values, a string's length as the
// longest value (at least 1), the first value as the sample; then the
// sample, and after it the name, shortened where the line would be longer
// than the reader reads.
[[nodiscard]] FieldRow guessedRow(const std::u16string& name, const std::vector<std::u16string>& values);
// The row of a column whose type is known (from a database): `length` the
// count of a string type, ignored for others; then fitted to a line as
// guessedRow's rows are. The name and the sample as a line can hold them.
[[nodiscard]] FieldRow typedRow(const std::u16string& name, const char16_t* keyword, std::uint32_t length,
                                const std::u16string& sample);

// Where the definitions imported from `csvPath` are offered to be saved:
// the same directory and name with `extension` (no dot) in place of the
// file's own.
[[nodiscard]] WString definitionPathFor(const WString& csvPath, const WString& extension);

} // namespace fielddef::tool
