#include "messages/message_catalog.h"

#include "platform/memory.h"

#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace fielddef {
namespace {

// The units of string-table entry `id` of the module; nothing when the module
// has no such entry.
std::optional<std::u16string_view> findStringEntry(platform::ModuleHandle module, std::int32_t id) noexcept
{
    // Message n is entry n mod 16 of block n / 16 + 1; each entry is a
    // length followed by that many units, no terminator.
    const auto blockId = static_cast<std::uint16_t>(id / 16 + 1);
    const std::span<const std::uint16_t> block = platform::findStringBlock(module, blockId);
    std::size_t at = 0;
    for (std::int32_t slot = 0; slot < 16 && at < block.size(); ++slot) {
        const std::size_t length = block[at++];
        if (length == 0)
            continue;
        if (at + length > block.size())
            return std::nullopt; // a damaged block: never read past it
        if (slot == id % 16)
            return std::u16string_view(reinterpret_cast<const char16_t*>(block.data() + at), length);
        at += length;
    }
    return std::nullopt;
}

} // namespace

char16_t* loadStringFromModule(platform::ModuleHandle module, std::int32_t id) noexcept
{
    const std::optional<std::u16string_view> entry = findStringEntry(module, id);
    return entry ? platform::allocateTextCopy(entry->data(), entry->size()) : nullptr;
}

bool loadStringInto(platform::ModuleHandle module, std::int32_t id, WString& out)
{
    const std::optional<std::u16string_view> entry = findStringEntry(module, id);
    if (!entry)
        return false;
    const std::unique_ptr<char16_t, void (*)(void*)> text(platform::allocateTextCopy(entry->data(), entry->size()),
                                                          platform::freeBlock);
    if (!text)
        throw std::bad_alloc(); // an entry that is there is not a missing one
    out = WString(text.get());
    return true;
}

} // namespace fielddef
