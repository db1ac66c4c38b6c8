// Entry points through which the host gives back what the driver handed out.
#include "driver/exports.h"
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
