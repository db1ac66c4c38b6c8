#pragma once
// The bytes of the file the tool writes.
#include "field_row.h"
#include "made_by.h"

#include <string>
#include <vector>

namespace fielddef::tool {

// The text of the comment line of the tool's files.
inline constexpr char16_t toolMadeBy[] = u"" FIELDDEF_TOOL_MADE_BY;

// A comment line "; " + `madeBy`, then one line per row, each ended by
// CR LF, all in the ANSI code page. The rows must be savable.
[[nodiscard]] std::string definitionFileBytes(const std::vector<FieldRow>& rows, const WString& madeBy);

} // namespace fielddef::tool
