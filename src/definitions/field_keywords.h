#pragma once
// The type keywords of a field definition file.
#include "values/field_type.h"

#include <string_view>

namespace fielddef {

// The code of the first keyword the type text begins with, case ignored;
// FT_NONE when none does.
[[nodiscard]] FieldType keywordToFieldType(std::u16string_view typeText);

} // namespace fielddef
