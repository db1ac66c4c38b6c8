#pragma once
// Making the properties of the descriptions the driver hands the host.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "properties/property_info.h"
#include "values/field_type.h"

namespace fielddef {

// A new property with these texts (an empty one stays null) and an empty
// value of `type`; null when memory runs out.
[[nodiscard]] Owned<PropertyInfo> makeProperty(const WString& name, const WString& displayName,
                                               const WString& description, FieldType type);

// Adds to `property` an attribute named `key` whose value of `type` is a copy
// of `value`. DbStatusOutOfMemory when it cannot be made.
DbStatus addAttribute(PropertyInfo& property, const char16_t* key, FieldType type, const void* value) noexcept;

} // namespace fielddef
