/*
 * Makes properties from borrowed texts and hangs attributes on them. An attribute is itself a
 * property, named by its key and added as a sub-property.
 */
#include "properties/property_builders.h"

#include "properties/property_value.h"

namespace fielddef {

Owned<PropertyInfo> makeProperty(const char16_t* name, const char16_t* displayName, const char16_t* description,
                                 FieldType type) noexcept
{
    Owned<PropertyInfo> property = makePropertyInfo();
    if (!property || !duplicateText(name, property->name) || !duplicateText(displayName, property->displayName)
        || !duplicateText(description, property->description))
        return nullptr;
    property->valueType = type;
    // The type stands both in the property and in its value record; the two are set together to
    // agree.
    property->value->valueType = type;
    return property;
}

DbStatus addAttribute(PropertyInfo& property, const char16_t* key, FieldType type, const void* value) noexcept
{
    const Owned<PropertyInfo> attribute = makeProperty(key, nullptr, nullptr, type);
    // Any failure to set the value is reported as out of memory.
    if (!attribute || attribute->setValue(value) != DbStatusOk)
        return DbStatusOutOfMemory;
    return property.addSubProperty(attribute.get());
}

} // namespace fielddef
