// Stand-in for movable global memory: a handle is a heap record that holds
// its size and bytes. As on Windows, a block of size 0 cannot be locked.
#include "platform/global_memory.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace fielddef::platform {
namespace {

struct GlobalBlock {
    std::size_t size;
    unsigned char* bytes;
};

std::atomic<long> liveGlobals{0};

GlobalBlock* blockOf(GlobalHandle handle) { return static_cast<GlobalBlock*>(handle); }

} // namespace

GlobalHandle allocateSharedGlobal(std::size_t size) noexcept
{
    auto* block = new (std::nothrow) GlobalBlock{size, nullptr};
    if (!block)
        return nullptr;
    if (size != 0) {
        block->bytes = static_cast<unsigned char*>(std::calloc(1, size));
        if (!block->bytes) {
            delete block;
            return nullptr;
        }
    }
    ++liveGlobals;
    return block;
}

void* lockGlobal(GlobalHandle handle) noexcept { return handle ? blockOf(handle)->bytes : nullptr; }

void unlockGlobal(GlobalHandle) noexcept {}

std::size_t globalSize(GlobalHandle handle) noexcept { return handle ? blockOf(handle)->size : 0; }

void freeGlobal(GlobalHandle handle) noexcept
{
    if (!handle)
        return;
    std::free(blockOf(handle)->bytes);
    delete blockOf(handle);
    --liveGlobals;
}

long outstandingGlobalBlocks() noexcept { return liveGlobals.load(); }

} // namespace fielddef::platform
