/*
 * Frees named value records and copies them deeply, reading the trailing words of a source only as
 * far as its size allows.
 */
#include "properties/named_value_record.h"

#include "properties/property_value.h"

namespace fielddef {

void NamedValueRecord::release() noexcept
{
    freeOwnedBlock(firstText);
    freeOwnedBlock(secondText);
    // freeRecord takes the pointer by value, so the field must be cleared separately for a second
    // release to be harmless.
    freeRecord(nestedValue);
    nestedValue = nullptr;
}

Owned<NamedValueRecord> copyNamedValueRecord(const NamedValueRecord* source) noexcept
{
    Owned<NamedValueRecord> copy = allocateRecord<NamedValueRecord>();
    if (!copy || !source)
        return copy;
    copy->word12 = source->word12;
    copy->valueType = source->valueType;
    copy->word20 = source->word20;
    copy->word24 = source->word24;
    copy->word28 = source->word28;
    copy->shortWord32 = source->shortWord32;
    copy->shortWord34 = source->shortWord34;
    copy->shortWord36 = source->shortWord36;
    for (int i = 0; i < NamedValueRecord::versionedWordCount; ++i) {
        // `end` is the offset just past word i. In the 32-bit layout the words start at 44, so a
        // source of size 48 supplies words 0 and 1, and the rest stay 0.
        const std::size_t end = offsetof(NamedValueRecord, versionedWords) + sizeof(std::uint16_t) * (i + 1);
        if (source->size >= end)
            copy->versionedWords[i] = source->versionedWords[i];
    }
    if (!duplicateText(source->firstText, copy->firstText) || !duplicateText(source->secondText, copy->secondText))
        return nullptr;
    if (source->nestedValue) {
        copy->nestedValue = duplicateValue(source->nestedValue, FT_NONE).release();
        if (!copy->nestedValue)
            return nullptr;
    }
    return copy;
}

} // namespace fielddef
