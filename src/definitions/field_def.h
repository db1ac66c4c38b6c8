#pragma once
// One accepted line of a field definition file.
#include "foundation/wstring.h"
#include "values/field_type.h"

#include <cstdint>

namespace fielddef {

struct FieldDef {
    WString name;        // trimmed, never empty
    FieldType type;      // never FT_NONE
    std::int32_t length; // FT_STRING: stringByteLength of the declared characters; else 0
};

} // namespace fielddef
