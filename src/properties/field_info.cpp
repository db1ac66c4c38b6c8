/*
 * Frees field descriptors and copies them deeply, giving each copy its own text blocks.
 */
#include "properties/field_info.h"

namespace fielddef {

void FieldInfo::release() noexcept
{
    freeOwnedBlock(name);
    freeOwnedBlock(text16);
    freeOwnedBlock(text24);
}

Owned<FieldInfo> copyFieldInfo(const FieldInfo* source) noexcept
{
    Owned<FieldInfo> copy = allocateRecord<FieldInfo>();
    if (!copy || !source)
        return copy;
    // `size` is left out: the copy keeps the size of its own full record.
    copy->word4 = source->word4;
    copy->word8 = source->word8;
    copy->word20 = source->word20;
    copy->type = source->type;
    copy->length = source->length;
    copy->word36 = source->word36;
    copy->word40 = source->word40;
    // On failure the returning Owned frees the texts already copied.
    if (!duplicateText(source->name, copy->name) || !duplicateText(source->text16, copy->text16)
        || !duplicateText(source->text24, copy->text24))
        return nullptr;
    return copy;
}

} // namespace fielddef
