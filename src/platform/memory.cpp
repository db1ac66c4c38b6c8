#include "platform/memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fielddef::platform {
namespace {

std::atomic<long> liveBlocks{0};
// -1: no failure planned; otherwise the number of allocations still allowed.
std::atomic<long> allowedAllocations{-1};

bool planFailsThisAllocation() noexcept
{
    long allowed = allowedAllocations.load();
    while (allowed >= 0) {
        if (allowed == 0)
            return true;
        if (allowedAllocations.compare_exchange_weak(allowed, allowed - 1))
            return false;
    }
    return false;
}

} // namespace

void* allocateBlock(std::size_t size) noexcept
{
    if (planFailsThisAllocation())
        return nullptr;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block)
        ++liveBlocks;
    return block;
}

void* allocateZeroedBlock(std::size_t size) noexcept
{
    if (planFailsThisAllocation())
        return nullptr;
    void* block = std::calloc(1, size == 0 ? 1 : size);
    if (block)
        ++liveBlocks;
    return block;
}

void freeBlock(void* block) noexcept
{
    if (!block)
        return;
    --liveBlocks;
    std::free(block);
}

char16_t* allocateTextCopy(const char16_t* text, std::size_t length) noexcept
{
    if (!text)
        return nullptr;
    auto* copy = static_cast<char16_t*>(allocateBlock(2 * length + 2));
    if (copy) {
        std::memcpy(copy, text, 2 * length);
        copy[length] = 0;
    }
    return copy;
}

char16_t* allocateTextCopy(const char16_t* text) noexcept
{
    return text ? allocateTextCopy(text, std::char_traits<char16_t>::length(text)) : nullptr;
}

long outstandingBlocks() noexcept { return liveBlocks.load(); }

void failAllocationsAfter(long successes) noexcept { allowedAllocations = successes < 0 ? -1 : successes; }

void clearAllocationFailure() noexcept { allowedAllocations = -1; }

} // namespace fielddef::platform
