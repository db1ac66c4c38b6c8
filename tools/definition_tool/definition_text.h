#pragma once
// The bytes of the file the tool writes.
#include "field_table.h"

#include <string>

namespace fielddef::tool {

// The kept lines and the rows in the table's order, each line ended by
// CR LF, all in the ANSI code page. The rows must be savable.
[[nodiscard]] std::string definitionFileBytes(const FieldTable& table);

} // namespace fielddef::tool
