#pragma once
// Import: a first set of rows from a CSV file. The header row gives the
// names, the first data row the samples, and each sample the type it
// reads as: a whole number "long", a decimal "number", a date "date",
// anything else "string" as long as the sample.
#include "field_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

// The file's text: UTF-16 after a little-endian UTF-16 byte-order mark;
// UTF-8 after a UTF-8 byte-order mark or when the bytes are well-formed
// UTF-8; otherwise the ANSI code page.
[[nodiscard]] std::u16string csvText(std::string_view bytes);

// The first `count` records of a CSV text: fields separated by "," (or by
// ";" or TAB when the first line has no ",", but has one of those), quoted
// with '"' where they hold a separator, a quote ("") or a line break;
// records end with LF or CR LF.
[[nodiscard]] std::vector<std::vector<std::u16string>> csvRecords(std::u16string_view text, std::size_t count);

// One row per header cell; an empty text gives none.
[[nodiscard]] std::vector<FieldRow> rowsFromCsv(std::u16string_view text);

// Where the definitions imported from `csvPath` are offered to be saved:
// the same directory and name with `extension` (no dot).
[[nodiscard]] WString definitionPathFor(const WString& csvPath, const WString& extension);

// The row of a column named `name` whose first value is `sample`.
[[nodiscard]] FieldRow guessedRow(const std::u16string& name, const std::u16string& sample);

} // namespace fielddef::tool
