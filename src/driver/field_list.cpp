/*
 * Turns the session's field definitions into an array of records for the host, stopping at the
 * first allocation that fails.
 */
#include "driver/field_list.h"

namespace fielddef {

DbStatus makeFieldList(const DefinitionSession& session, FieldInfo**& list) noexcept
{
    const auto& fields = session.fieldDefs();
    list = allocatePointerArray<FieldInfo>(fields.size());
    if (!list)
        return DbStatusOutOfMemory;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Owned<FieldInfo> info = copyFieldInfo(nullptr);
        if (!info || !duplicateText(fields[i].name.Chars(), info->name))
            return DbStatusOutOfMemory;
        info->word8 = 1;
        info->type = fields[i].type;
        info->length = fields[i].length;
        // The array takes ownership only of a complete record; an unfinished one is freed by its
        // owner.
        list[i] = info.release();
    }
    return DbStatusOk;
}

} // namespace fielddef
