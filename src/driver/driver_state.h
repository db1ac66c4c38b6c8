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

// What the first DbInitialize took from the host's record.
struct DriverSettings {
    bool hideCreateFile = false;
    WString companionSearchPath;
};

struct DriverState {
    DriverState();

    platform::Lock driverLock;
    std::int32_t useCount = 0;
    // Held only while `settings` is copied or replaced, never across a call
    // out of the driver: a first DbInitialize after the last DbTerminate
    // replaces them while other threads may be reading them.
    platform::Lock settingsLock;
    DriverSettings settings;
};

[[nodiscard]] DriverState& driverState();

// A copy of the settings, taken under the settings lock: the search path it
// holds stays valid whatever another thread's DbInitialize assigns meanwhile.
[[nodiscard]] DriverSettings driverSettings();

void initializeDriver(const DriverInitInfo* info);
void terminateDriver();

} // namespace fielddef
