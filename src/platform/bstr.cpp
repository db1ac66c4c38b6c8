// Every BSTR the driver makes is counted until it is freed (in the
// instrumented build), so that tests can tell a string the driver lost from
// one the host still holds.
#include "platform/bstr.h"

#include "platform/call_failures.h"
#include "platform/live_counts.h"
#include "platform/system_bstr.h"

namespace fielddef::platform {

char16_t* allocateBstr(const char16_t* text) noexcept
{
    if (!text || callPlannedToFail(FallibleCall::Allocation))
        return nullptr;
    char16_t* bstr = systemAllocateBstr(text);
    if (bstr)
        countMade(LiveObject::Bstr);
    return bstr;
}

void freeBstr(char16_t* bstr) noexcept
{
    if (!bstr)
        return;
    countTaken(LiveObject::Bstr);
    systemFreeBstr(bstr);
}

} // namespace fielddef::platform
