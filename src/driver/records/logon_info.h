#pragma once
// LogonInfo: the connection settings of one logon, as a property
// collection. The driver makes one for the connection dialog and one after
// a logon; one the host passes in is only read (its collection alone).
//
// Fields named after their offset are the host's; the driver sets their
// defaults and releases what they own.
#include "properties/boundary_record.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct PropertyCollection;

struct LogonInfo {
    std::uint32_t size = sizeof(LogonInfo);
    PropertyCollection* properties = nullptr; // owned; null reads as an empty collection
    void* extraBlock = nullptr;               // owned while ownsExtraBlock is non-zero
    std::uint32_t word12 = 0;
    std::uint16_t ownsExtraBlock = 1;

    // Frees the collection, and the extra block when the record owns it.
    void release() noexcept;
};

// A new record holding an empty collection; null when memory runs out.
[[nodiscard]] Owned<LogonInfo> makeLogonInfo() noexcept;

static_assert(std::is_standard_layout_v<LogonInfo>);
static_assert(!hostLayout || sizeof(LogonInfo) == 20);
static_assert(!hostLayout || offsetof(LogonInfo, properties) == 4);
static_assert(!hostLayout || offsetof(LogonInfo, extraBlock) == 8);
static_assert(!hostLayout || offsetof(LogonInfo, word12) == 12);
static_assert(!hostLayout || offsetof(LogonInfo, ownsExtraBlock) == 16);

} // namespace fielddef
