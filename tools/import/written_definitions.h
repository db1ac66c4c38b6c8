#pragma once
// The last step of every import: the file written, then the checker's
// report on it.
#include "field_table.h"

#include <ostream>
#include <string>

namespace fielddef::tool {

// Writes the table's file to `output` unless it exists and `force` is not
// given (73), or it cannot be written (73); then reports on it as
// fielddef-check does and gives the checker's status (0, 1 or 2).
int writeDefinitions(const FieldTable& table, const std::u16string& output, bool force, std::ostream& out,
                     std::ostream& errors);

} // namespace fielddef::tool
