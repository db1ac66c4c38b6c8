// Entry points through which the host gives back what the driver handed out.
#include "driver/exports.h"
#include "driver/records/logon_info.h"
#include "driver/records/record_lists.h"
#include "properties/property_tree_release.h"
#include "platform/memory.h"

using namespace fielddef;

DbResult DB_CALL DbFreeString(void* block)
{
    platform::freeBlock(block);
    return DbStatusOk;
}

// A field binding is one driver block, released like a string.
DbResult DB_CALL DbFreeFieldBinding(void* binding) { return DbFreeString(binding); }

DbResult DB_CALL DbFreeBookmark(std::int32_t)
{
    return DbStatusOk; // bookmarks are plain values
}

DbResult DB_CALL DbFreeErrorInfo(ErrorInfo* record)
{
    releaseErrorInfo(record);
    return DbStatusOk;
}

DbResult DB_CALL DbFreeLogonInfo(LogonInfo* record)
{
    freeRecord(record);
    return DbStatusOk;
}

DbResult DB_CALL DbFreeTableInfo(TableInfo* record)
{
    freeRecord(record);
    return DbStatusOk;
}

DbResult DB_CALL DbFreeTableList(const std::uint32_t* count, TableInfo** list)
{
    freeTableList(count, list);
    return DbStatusOk;
}

DbResult DB_CALL DbFreeFieldList(std::uint32_t count, FieldInfo** list)
{
    freeFieldList(count, list);
    return DbStatusOk;
}

DbResult DB_CALL DbFreePropertyCollection(PropertyCollection* collection)
{
    releasePropertyTree(collection);
    return DbStatusOk;
}
