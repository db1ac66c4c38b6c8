#pragma once
// ErrorInfo: how a failed logon hands its message to the host. The record
// and its text come from the driver allocator; the host gives them back
// through DbFreeErrorInfo.
#include <cstdint>
#include <memory>

namespace fielddef {

struct ErrorInfo {
    ErrorInfo* next;     // always null in records the driver makes
    std::int32_t status; // always DbStatusErrorInfo in records the driver makes
    char16_t* text;      // owned copy, or null
};

// A record with a copy of `text` (null stays null); null when memory runs out.
[[nodiscard]] ErrorInfo* makeErrorInfo(std::int32_t status, const char16_t* text) noexcept;
// Releases the chain behind it, its text and the record itself; null is allowed.
void releaseErrorInfo(ErrorInfo* record) noexcept;

struct ErrorInfoRelease {
    void operator()(ErrorInfo* record) const noexcept { releaseErrorInfo(record); }
};
using ErrorInfoPtr = std::unique_ptr<ErrorInfo, ErrorInfoRelease>;

} // namespace fielddef
