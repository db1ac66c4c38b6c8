#include "properties/property_builders.h"

#include "properties/property_value.h"

#include <new>

namespace fielddef {

Owned<PropertyInfo> makeProperty(const WString& name, const WString& displayName, const WString& description,
                                 FieldType type)
{
    Owned<PropertyInfo> property = makePropertyInfo();
    const auto textOrNull = [](const WString& text) { return text.IsEmpty() ? nullptr : text.Chars(); };
    if (!property || !duplicateText(textOrNull(name), property->name)
        || !duplicateText(textOrNull(displayName), property->displayName)
        || !duplicateText(textOrNull(description), property->description))
        return nullptr;
    property->valueType = type;
    property->value->valueType = type;
    return property;
}

DbStatus addAttribute(PropertyInfo& property, const char16_t* key, FieldType type, const void* value) noexcept
{
    Owned<PropertyInfo> attribute;
    try {
        attribute = makeProperty(WString(key), WString(), WString(), type);
    } catch (const std::bad_alloc&) {
        return DbStatusOutOfMemory;
    }
    if (!attribute || attribute->setValue(value) != DbStatusOk)
        return DbStatusOutOfMemory;
    return property.addSubProperty(attribute.get());
}

} // namespace fielddef
