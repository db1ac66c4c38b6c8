#pragma once
// The bytes of the file the tool writes.
#include "field_row.h"

#include <string>
#include <vector>

namespace fielddef::tool {

// A comment line "; " + `madeBy`, then one line per row, each ended by
// CR LF, all in the ANSI code page. The rows must be savable.
[[nodiscard]] std::string definitionFileBytes(const std::vector<FieldRow>& rows, const WString& madeBy);

} // namespace fielddef::tool
