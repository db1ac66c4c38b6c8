/*
 * Hands out movable, zero-filled global blocks and counts those still alive for
 * outstandingGlobalBlocks. A block must be locked to get a pointer to its bytes, and each lock
 * needs its own unlock.
 */
#include "platform/global_memory.h"

#include <windows.h>

#include <atomic>

namespace fielddef::platform {
namespace {
constexpr UINT movableSharedZeroed = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;
static_assert(movableSharedZeroed == 0x2042);

std::atomic<long> liveGlobals{0};
HGLOBAL native(GlobalHandle handle) { return static_cast<HGLOBAL>(handle); }
} // namespace

GlobalHandle allocateSharedGlobal(std::size_t size) noexcept
{
    HGLOBAL handle = GlobalAlloc(movableSharedZeroed, size);
    if (handle)
        ++liveGlobals;
    return handle;
}

void* lockGlobal(GlobalHandle handle) noexcept { return GlobalLock(native(handle)); }

void unlockGlobal(GlobalHandle handle) noexcept { GlobalUnlock(native(handle)); }

// May exceed the size asked for, as the system can round blocks up.
std::size_t globalSize(GlobalHandle handle) noexcept { return GlobalSize(native(handle)); }

void freeGlobal(GlobalHandle handle) noexcept
{
    // GlobalFree answers null on success, so a block it could not free stays counted.
    if (handle && !GlobalFree(native(handle)))
        --liveGlobals;
}

long outstandingGlobalBlocks() noexcept { return liveGlobals.load(); }

} // namespace fielddef::platform
