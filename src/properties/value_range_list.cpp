// The two payloads that hold further values: a range of two bounds and a
// counted list.
#include "properties/property_value.h"

namespace fielddef {

// Each pointer is cleared once its record is freed, so a released range holds no dangling bound.
void ValueRange::release() noexcept
{
    freeRecord(first);
    first = nullptr;
    freeRecord(second);
    second = nullptr;
}

Owned<ValueRange> copyValueRange(const ValueRange& source, FieldType boundType) noexcept
{
    Owned<ValueRange> copy = allocateRecord<ValueRange>();
    if (!copy)
        return nullptr;
    copy->firstWord = source.firstWord;
    copy->secondWord = source.secondWord;
    copy->first = duplicateValue(source.first, boundType).release();
    copy->second = duplicateValue(source.second, boundType).release();
    // One missing bound fails the whole copy: the caller gets a range with both bounds or null.
    if (!copy->first || !copy->second)
        return nullptr;
    return copy;
}

void ValueList::release() noexcept
{
    // The entries go before the block, since the block holds the pointers to them.
    for (PropertyValue* entry : entriesOf(entries, count))
        freeRecord(entry);
    freeOwnedBlock(entries);
    count = 0;
}

Owned<ValueList> copyValueList(const ValueList& source) noexcept
{
    Owned<ValueList> copy = allocateRecord<ValueList>();
    const auto sourceEntries = entriesOf(source.entries, source.count);
    // One return serves two outcomes: null when the allocation failed, a list without entries when
    // the source has none.
    if (!copy || sourceEntries.empty())
        return copy;
    copy->entries = allocatePointerArray<PropertyValue>(sourceEntries.size());
    if (!copy->entries)
        return nullptr;
    // Set before the loop, so that release() also reaches the entries of a copy abandoned halfway.
    copy->count = source.count;
    for (std::size_t i = 0; i < sourceEntries.size(); ++i) {
        // A null entry stays null at its index, which relies on the new array starting out as null
        // pointers.
        if (!sourceEntries[i])
            continue;
        copy->entries[i] = duplicateValue(sourceEntries[i], FT_NONE).release();
        if (!copy->entries[i])
            return nullptr;
    }
    return copy;
}

} // namespace fielddef
