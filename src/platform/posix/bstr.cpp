// Stand-in for BSTRs: a length prefix in bytes before the NUL-terminated text.
#include "platform/system_bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fielddef::platform {

char16_t* systemAllocateBstr(const char16_t* text) noexcept
{
    const std::size_t length = std::char_traits<char16_t>::length(text);
    // For u"ab" this is 4 + 4 + 2 = 10 bytes, and the prefix stores 4, leaving out the terminator.
    auto* block = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + 2 * length + 2));
    if (!block)
        return nullptr;
    const auto bytes = static_cast<std::uint32_t>(2 * length);
    std::memcpy(block, &bytes, sizeof bytes);
    auto* chars = reinterpret_cast<char16_t*>(block + sizeof bytes);
    std::memcpy(chars, text, 2 * length + 2);
    // The caller gets a pointer 4 bytes into the block, so only systemFreeBstr, which steps back
    // over the prefix, can release it.
    return chars;
}

void systemFreeBstr(char16_t* bstr) noexcept
{
    if (bstr)
        std::free(reinterpret_cast<char*>(bstr) - sizeof(std::uint32_t));
}

} // namespace fielddef::platform
