#pragma once
// The grammar of one line of a field definition file:
//   name TAB type [TAB sample [TAB ignored...]]
//   name TAB string-type TAB count [TAB sample [TAB ignored...]]
// Text from the first ";" is a comment. Every column is trimmed before the
// next cut, so runs of TABs separate like one.
#include "definitions/field_def.h"
#include "foundation/wstring.h"

#include <optional>
#include <string_view>

namespace fielddef {

struct DefinitionLine {
    FieldDef field;
    WString sample; // trimmed, may be empty
};

// Nothing for a blank or comment line and for a line that breaks a rule:
// no TAB, empty name, empty or unknown type, a string without a positive
// count or with one whose byte length does not fit 32 bits.
[[nodiscard]] std::optional<DefinitionLine> parseDefinitionLine(std::u16string_view line);

} // namespace fielddef
