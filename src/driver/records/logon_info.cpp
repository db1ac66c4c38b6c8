#include "driver/records/logon_info.h"

#include "properties/property_tree_release.h"

namespace fielddef {

void LogonInfo::release() noexcept
{
    // A record the host hands back may hold a tree it edited.
    releasePropertyTree(properties);
    properties = nullptr;
    if (ownsExtraBlock)
        freeOwnedBlock(extraBlock);
}

Owned<LogonInfo> makeLogonInfo() noexcept
{
    Owned<LogonInfo> info = allocateRecord<LogonInfo>();
    if (!info)
        return nullptr;
    info->properties = makePropertyCollection().release();
    if (!info->properties)
        return nullptr;
    return info;
}

} // namespace fielddef
