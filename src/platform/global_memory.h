#pragma once
// Movable global memory blocks: the form in which blob values cross to the
// host, which may keep, resize or free them with the Windows heap calls.
#include <cstddef>

namespace fielddef::platform {

using GlobalHandle = void*;

// GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE): a zero-filled
// block of `size` bytes, or null when it cannot be allocated.
[[nodiscard]] GlobalHandle allocateSharedGlobal(std::size_t size) noexcept;
// GlobalLock: the block's bytes, or null when it cannot be locked (a block
// of size 0 never can). Every successful lock needs its unlockGlobal.
[[nodiscard]] void* lockGlobal(GlobalHandle handle) noexcept;
void unlockGlobal(GlobalHandle handle) noexcept;
// GlobalSize: 0 for a block of size 0 or a handle that is not valid.
[[nodiscard]] std::size_t globalSize(GlobalHandle handle) noexcept;
// GlobalFree; null is allowed.
void freeGlobal(GlobalHandle handle) noexcept;

// Test probe: blocks made by allocateSharedGlobal and not yet freed.
[[nodiscard]] long outstandingGlobalBlocks() noexcept;

} // namespace fielddef::platform
