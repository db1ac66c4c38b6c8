/*
 * Hands out C heap blocks, asking the failure plan before each allocation and counting a block
 * only once it exists. Text copies are made through allocateBlock, so they follow the same plan
 * and count and must go back through freeBlock.
 */
#include "platform/memory.h"

#include "platform/call_failures.h"
#include "platform/live_counts.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace fielddef::platform {

void* allocateBlock(std::size_t size) noexcept
{
    if (callPlannedToFail(FallibleCall::Allocation))
        return nullptr;
    // malloc(0) may return null, which a caller would take for exhausted memory, so an empty
    // request gets one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block)
        countMade(LiveObject::DriverBlock);
    return block;
}

void* allocateZeroedBlock(std::size_t size) noexcept
{
    if (callPlannedToFail(FallibleCall::Allocation))
        return nullptr;
    void* block = std::calloc(1, size == 0 ? 1 : size);
    if (block)
        countMade(LiveObject::DriverBlock);
    return block;
}

void freeBlock(void* block) noexcept
{
    if (!block)
        return;
    countTaken(LiveObject::DriverBlock);
    std::free(block);
}

char16_t* allocateTextCopy(const char16_t* text, std::size_t length) noexcept
{
    if (!text)
        return nullptr;
    // Each unit takes two bytes and the terminator two more: 3 units need 8 bytes.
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

} // namespace fielddef::platform
