#include "driver/driver_state.h"

#include "messages/message_catalog.h"
#include "platform/module.h"

#include <cstddef>

namespace fielddef {

DriverState::DriverState()
{
    // The catalog is built before the driver lock, so it outlives it.
    (void)MessageCatalog::instance();
}

DriverState& driverState()
{
    static DriverState state;
    return state;
}

void initializeDriver(const DriverInitInfo* info)
{
    DriverState& state = driverState();
    platform::LockGuard guard(state.driverLock);
    if (++state.useCount != 1)
        return;
    MessageCatalog::instance().initialise(platform::driverModule(), WString());
    if (!info)
        return;
    const bool hasSearchPath = info->size >= offsetof(DriverInitInfo, searchPath) + sizeof(info->searchPath);
    const WString searchPath = hasSearchPath ? WString(info->searchPath) : WString();
    platform::LockGuard settingsGuard(state.settingsLock);
    state.settings.hideCreateFile = info->mode == hideCreateFileMode;
    if (hasSearchPath)
        state.settings.companionSearchPath = searchPath;
}

DriverSettings driverSettings()
{
    DriverState& state = driverState();
    platform::LockGuard guard(state.settingsLock);
    return state.settings;
}

void terminateDriver()
{
    DriverState& state = driverState();
    platform::LockGuard guard(state.driverLock);
    // Not clamped: an unpaired DbTerminate is the host's error to see.
    if (--state.useCount == 0)
        MessageCatalog::instance().shutdown();
}

} // namespace fielddef
