#pragma once
// The type keywords of a field definition file.
#include "foundation/wstring.h"
#include "values/field_type.h"

namespace fielddef {

// The code of the first keyword the type text begins with, case ignored;
// FT_NONE when none does.
[[nodiscard]] FieldType keywordToFieldType(const WString& typeText);

} // namespace fielddef
