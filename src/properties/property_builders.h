#pragma once
// Making the properties of the descriptions the driver hands the host.
#include "foundation/status.h"
#include "properties/property_info.h"
#include "values/field_type.h"

namespace fielddef {

// A new property with copies of these texts and an empty value of `type`;
// null when memory runs out. A null text is one the property does not have;
// an empty text, such as a message the driver could not load, is handed
// over as an empty text.
[[nodiscard]] Owned<PropertyInfo> makeProperty(const char16_t* name, const char16_t* displayName,
                                               const char16_t* description, FieldType type) noexcept;

// Adds to `property` an attribute named `key` whose value of `type` is a copy
// of `value`. DbStatusOutOfMemory when it cannot be made.
DbStatus addAttribute(PropertyInfo& property, const char16_t* key, FieldType type, const void* value) noexcept;

} // namespace fielddef
