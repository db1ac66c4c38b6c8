#include "messages/error_info.h"

#include "platform/memory.h"

namespace fielddef {

ErrorInfo* makeErrorInfo(std::int32_t status, const char16_t* text) noexcept
{
    auto* record = static_cast<ErrorInfo*>(platform::allocateBlock(sizeof(ErrorInfo)));
    if (!record)
        return nullptr;
    record->next = nullptr;
    record->status = status;
    record->text = platform::allocateTextCopy(text);
    if (text && !record->text) {
        // A record without its message would tell the user nothing.
        platform::freeBlock(record);
        return nullptr;
    }
    return record;
}

void releaseErrorInfo(ErrorInfo* record) noexcept
{
    // Walk the chain instead of recursing: a host-built chain may be long.
    while (record) {
        ErrorInfo* next = record->next;
        platform::freeBlock(record->text);
        platform::freeBlock(record);
        record = next;
    }
}

} // namespace fielddef
