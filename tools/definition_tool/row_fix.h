#pragma once
// "Fix" and "Fix All": a row in error put right where the checker names a
// safe, mechanical fix for its line, the same fix as fielddef-check --fix.
#include "field_table.h"

#include <cstddef>
#include <optional>

namespace fielddef::tool {

// The row's dropped line with the checker's safe fixes in place; none for
// a field, or for a line that no safe fix changes.
[[nodiscard]] std::optional<WString> safelyFixedLine(const FieldRow& row);

// Puts the safe fix of row `index` in place, the line then read as Open
// reads it: a field becomes that field's cells, a comment (a header row,
// a `#` comment) a kept line where the row stood. False when the row has
// no safe fix.
bool fixRow(FieldTable& table, std::size_t index);

// Every row that has a safe fix; the number of rows fixed.
std::size_t fixAllRows(FieldTable& table);

} // namespace fielddef::tool
