/*
 * Keeps an owned array of property pointers that grows by one slot per append. add and addNew
 * finish a property before handing it to append, so a failure leaves the collection as it was.
 * Copying a whole collection allocates the array once instead and keeps null entries in their
 * places.
 */
#include "properties/property_collection.h"

#include "properties/property_value.h"

#include <algorithm>

namespace fielddef {

void PropertyCollection::release() noexcept
{
    for (PropertyInfo* entry : entriesOf(entries, count))
        freeRecord(entry);
    freeOwnedBlock(entries);
    count = 0;
}

bool PropertyCollection::append(Owned<PropertyInfo> property) noexcept
{
    // A null array with a count of 3 reads as empty here, so the new count becomes 1, not 4.
    const auto present = entriesOf(entries, count);
    PropertyInfo** grown = allocatePointerArray<PropertyInfo>(present.size() + 1);
    if (!grown)
        return false;
    std::copy(present.begin(), present.end(), grown);
    // Ownership is given up only after the allocation succeeded; on the early return above,
    // `property` still frees itself.
    grown[present.size()] = property.release();
    // Frees the old array alone, since its properties now belong to the new one.
    platform::freeBlock(entries);
    entries = grown;
    count = std::uint32_t(present.size() + 1);
    return true;
}

bool PropertyCollection::add(const PropertyInfo& property) noexcept
{
    Owned<PropertyInfo> copy = copyPropertyInfo(property, EmptyValueCopy::Skip);
    return copy && append(std::move(copy));
}

bool PropertyCollection::addAll(const PropertyCollection& other) noexcept
{
    // By index: `other` may be this collection, whose array each add replaces.
    const std::uint32_t total = other.entries ? other.count : 0;
    bool complete = true;
    // `total` is fixed before the first add, so a collection of 2 added to itself ends with 4
    // entries. A failed entry does not stop the ones after it.
    for (std::uint32_t i = 0; i < total; ++i) {
        if (other.entries[i] && !add(*other.entries[i]))
            complete = false;
    }
    return complete;
}

bool PropertyCollection::addNew(const char16_t* name, const char16_t* displayName, const char16_t* description,
                                FieldType valueType, std::uint32_t reservedWord, const PropertyValue* value) noexcept
{
    Owned<PropertyInfo> property = makePropertyInfo();
    if (!property || !duplicateText(name, property->name) || !duplicateText(displayName, property->displayName)
        || !duplicateText(description, property->description))
        return false;
    property->valueType = valueType;
    property->reservedWord = reservedWord;
    property->value->valueType = valueType;
    // Only running out of memory drops the property; after any other status it is still appended.
    if (value && property->value->assign(value) == DbStatusOutOfMemory)
        return false;
    return append(std::move(property));
}

Owned<PropertyCollection> makePropertyCollection() noexcept
{
    return allocateRecord<PropertyCollection>();
}

Owned<PropertyCollection> copyPropertyCollection(const PropertyCollection* source) noexcept
{
    Owned<PropertyCollection> copy = makePropertyCollection();
    const auto sourceEntries = source ? entriesOf(source->entries, source->count) : std::span<PropertyInfo* const>();
    if (!copy || sourceEntries.empty())
        return copy;
    copy->entries = allocatePointerArray<PropertyInfo>(sourceEntries.size());
    if (!copy->entries)
        return nullptr;
    // The count is set before the slots are filled, so that a failure midway releases every copy
    // made so far; the zeroed slots are skipped.
    copy->count = std::uint32_t(sourceEntries.size());
    for (std::size_t i = 0; i < sourceEntries.size(); ++i) {
        if (!sourceEntries[i])
            continue;
        copy->entries[i] = copyPropertyInfo(*sourceEntries[i], EmptyValueCopy::Assign).release();
        if (!copy->entries[i])
            return nullptr;
    }
    return copy;
}

} // namespace fielddef
