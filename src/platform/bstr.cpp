// Every BSTR the driver makes is counted until it is freed, so that tests
// can tell a string the driver lost from one the host still holds.
#include "platform/bstr.h"

#include "platform/call_failures.h"
#include "platform/system_bstr.h"

#include <atomic>

namespace fielddef::platform {
namespace {
std::atomic<long> live{0};
} // namespace

char16_t* allocateBstr(const char16_t* text) noexcept
{
    if (!text || callPlannedToFail(FallibleCall::Allocation))
        return nullptr;
    char16_t* bstr = systemAllocateBstr(text);
    if (bstr)
        ++live;
    return bstr;
}

void freeBstr(char16_t* bstr) noexcept
{
    if (!bstr)
        return;
    --live;
    systemFreeBstr(bstr);
}

long liveBstrs() noexcept { return live.load(); }

} // namespace fielddef::platform
