/*
 * Copies a global memory block into a new one that the caller owns. Null stands for a null handle,
 * an empty block and a failure alike.
 */
#include "values/value_operations.h"

#include <cstring>

namespace fielddef {

platform::GlobalHandle duplicateGlobal(platform::GlobalHandle handle) noexcept
{
    if (!handle)
        return nullptr;
    const void* bytes = platform::lockGlobal(handle);
    if (!bytes)
        return nullptr;
    const std::size_t size = platform::globalSize(handle);
    platform::GlobalHandle copy = size != 0 ? platform::allocateSharedGlobal(size) : nullptr;
    if (copy) {
        if (void* copyBytes = platform::lockGlobal(copy)) {
            std::memcpy(copyBytes, bytes, size);
            platform::unlockGlobal(copy);
        } else {
            // A copy without the bytes would pass for the value.
            platform::freeGlobal(copy);
            copy = nullptr;
        }
    }
    // Reached on each path after the source was locked, so its lock is given back even when the
    // copy failed.
    platform::unlockGlobal(handle);
    return copy;
}

} // namespace fielddef
