#pragma once
// The type keywords of a field definition file.
#include "values/field_type.h"

#include <string_view>

namespace fielddef {

// The code of the first keyword the type text begins with, case ignored;
// FT_NONE when none does.
[[nodiscard]] FieldType keywordToFieldType(std::u16string_view typeText);

// The keyword that keywordToFieldType matches, in lower case; null when none does.
[[nodiscard]] const char16_t* matchingKeyword(std::u16string_view typeText);

// Every keyword, in the order they are tried, then a null.
[[nodiscard]] const char16_t* const* fieldKeywords() noexcept;

} // namespace fielddef
