/*
 * Makes, fills, copies and frees single properties. makePropertyInfo gives each new property an
 * empty value, and copyPropertyInfo counts on it when it assigns into the copy. New records stay
 * in an Owned until they are complete, so running out of memory yields null or an error status,
 * not a half-built property.
 */
#include "properties/property_info.h"

#include "properties/property_collection.h"
#include "properties/property_value.h"

namespace fielddef {
namespace {

bool holdsSomething(const PropertyValue& value) noexcept
{
    // Both tests are needed: a Single value with a null payload also counts as holding nothing.
    return value.kind != ValueKind::Empty && value.payload;
}

} // namespace

DbStatus PropertyInfo::addSubProperty(const PropertyInfo* property) noexcept
{
    if (!property)
        return DbStatusOk;
    if (subProperties)
        return subProperties->add(*property) ? DbStatusOk : DbStatusOutOfMemory;
    Owned<PropertyCollection> created = makePropertyCollection();
    // Attached only after the add succeeds, so a failure leaves subProperties null instead of an
    // empty collection.
    if (!created || !created->add(*property))
        return DbStatusOutOfMemory;
    subProperties = created.release();
    return DbStatusOk;
}

DbStatus PropertyInfo::setValue(const void* data) noexcept
{
    // Null data ends as an empty value with DbStatusOk. When the copy fails, store has already
    // dropped the earlier payload.
    if (!value) {
        value = makePropertyValue(valueType).release();
        if (!value)
            return DbStatusOutOfMemory;
    }
    // Copied, never written through.
    return value->store(valueType, const_cast<void*>(data), true);
}

DbStatus PropertyInfo::setText(const char16_t* text) noexcept
{
    return valueType == FT_STRING ? setValue(text) : DbStatusFailed;
}

WString PropertyInfo::valueText() const
{
    return value ? value->toText() : WString();
}

void PropertyInfo::release() noexcept
{
    freeOwnedBlock(name);
    freeOwnedBlock(displayName);
    freeOwnedBlock(description);
    freeRecord(value);
    value = nullptr;
    freeRecord(subProperties);
    subProperties = nullptr;
}

Owned<PropertyInfo> makePropertyInfo() noexcept
{
    Owned<PropertyInfo> property = allocateRecord<PropertyInfo>();
    if (!property)
        return nullptr;
    property->value = makePropertyValue(FT_NONE).release();
    if (!property->value)
        return nullptr;
    return property;
}

Owned<PropertyInfo> copyPropertyInfo(const PropertyInfo& source, EmptyValueCopy emptyValue) noexcept
{
    Owned<PropertyInfo> copy = makePropertyInfo();
    if (!copy || !duplicateText(source.name, copy->name) || !duplicateText(source.displayName, copy->displayName)
        || !duplicateText(source.description, copy->description))
        return nullptr;
    copy->valueType = source.valueType;
    copy->reservedWord = source.reservedWord;
    if (source.subProperties) {
        copy->subProperties = copyPropertyCollection(source.subProperties).release();
        if (!copy->subProperties)
            return nullptr;
    }
    const bool copiesValue =
        source.value && (emptyValue == EmptyValueCopy::Assign || holdsSomething(*source.value));
    // Only lack of memory ends the copy. For an unlisted kind, say 9, assign returns
    // DbStatusFailed and leaves an empty value of the source's type, which is kept.
    if (copiesValue && copy->value->assign(source.value) == DbStatusOutOfMemory)
        return nullptr;
    return copy;
}

} // namespace fielddef
