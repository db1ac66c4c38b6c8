#pragma once
// Groups of type codes that the value operations treat alike.
#include "values/field_type.h"

namespace fielddef {

[[nodiscard]] inline bool isTextType(FieldType type) noexcept { return type == FT_STRING || type == FT_MEMO; }

// FT_MEMO is FT_STRING for every operation.
[[nodiscard]] inline FieldType unifiedType(FieldType type) noexcept { return type == FT_MEMO ? FT_STRING : type; }

// A code that names a type with a value: not 12, FT_NONE or an unassigned code.
[[nodiscard]] inline bool isAssignedType(FieldType type) noexcept
{
    return isTextType(type) || storageSize(type) != 0;
}

} // namespace fielddef
