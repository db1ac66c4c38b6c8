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

bool PropertyCollection::add(const PropertyInfo& property) noexcept
{
    return appendMade(1, [&](std::size_t) { return copyPropertyInfo(property, EmptyValueCopy::Skip); });
}

bool PropertyCollection::addAll(const PropertyCollection& other) noexcept
{
    // `other` may be this collection: its array is replaced only once every
    // copy is made.
    const auto sources = entriesOf(other.entries, other.count);
    const auto present = std::size_t(std::count_if(sources.begin(), sources.end(), [](auto* e) { return e != nullptr; }));
    std::size_t next = 0;
    return appendMade(present, [&](std::size_t) {
        while (!sources[next])
            ++next;
        return copyPropertyInfo(*sources[next++], EmptyValueCopy::Skip);
    });
}

Owned<PropertyInfo> PropertyCollection::newProperty(const char16_t* name, const char16_t* displayName,
                                                    const char16_t* description, FieldType valueType,
                                                    std::uint32_t reservedWord, const PropertyValue* value) noexcept
{
    Owned<PropertyInfo> property = makePropertyInfo();
    if (!property || !duplicateText(name, property->name) || !duplicateText(displayName, property->displayName)
        || !duplicateText(description, property->description))
        return nullptr;
    property->valueType = valueType;
    property->reservedWord = reservedWord;
    property->value->valueType = valueType;
    if (value && property->value->assign(value) == DbStatusOutOfMemory)
        return nullptr;
    return property;
}

bool PropertyCollection::addNew(const char16_t* name, const char16_t* displayName, const char16_t* description,
                                FieldType valueType, std::uint32_t reservedWord, const PropertyValue* value) noexcept
{
    return appendMade(1, [&](std::size_t) {
        return newProperty(name, displayName, description, valueType, reservedWord, value);
    });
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
