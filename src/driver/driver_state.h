#pragma once
// Driver-wide state: the use count under the driver lock, and what the first
// DbInitialize took from the host's initialisation record.
#include "foundation/wstring.h"
#include "platform/lock.h"

#include <cstdint>

namespace fielddef {

// The record DbInitialize receives; the search path exists only when the
// host's size says so.
struct DriverInitInfo {
    std::uint32_t size;
    std::uint32_t reserved;
    std::int32_t mode; // 2 hides the "Create File..." button
    const char16_t* searchPath;
};

inline constexpr std::int32_t hideCreateFileMode = 2;

struct DriverState {
    DriverState();

    platform::Lock driverLock;
    std::int32_t useCount = 0;
    // Written only while the first DbInitialize holds the lock, read freely after.
    bool hideCreateFile = false;
    WString companionSearchPath;
};

[[nodiscard]] DriverState& driverState();

void initializeDriver(const DriverInitInfo* info);
void terminateDriver();

} // namespace fielddef
