#include "foundation/kv_registry.h"

#include "platform/environment.h"
#include "platform/memory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fielddef {
namespace {

constexpr std::uint32_t firstReadBytes = 1024;
// Expansions are bounded by the platform's path limit: 259 characters and a NUL.
constexpr std::size_t expansionCapacity = 260;

struct KeyClose {
    void operator()(void* key) const noexcept { platform::closeRegistryKey(key); }
};

struct BlockFree {
    void operator()(void* block) const noexcept { platform::freeBlock(block); }
};

// String data up to its first NUL, and never past the bytes read: the
// registry does not promise a terminator.
WString textOf(const void* data, std::uint32_t size)
{
    const auto* units = static_cast<const char16_t*>(data);
    const std::size_t count = size / sizeof(char16_t);
    return WString(units, int(std::find(units, units + count, u'\0') - units));
}

WString decimalOf(const void* data, std::uint32_t size)
{
    if (size < sizeof(std::uint32_t))
        return WString(); // too short to be a 32-bit number
    std::uint32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return UnsignedToText(value, 10);
}

// An expansion that does not fit is the empty text: a cut path would name
// some other place.
WString expansionOf(const WString& text)
{
    char16_t expanded[expansionCapacity];
    const std::size_t needed = platform::expandEnvironmentReferences(text.Chars(), expanded, expansionCapacity);
    if (needed == 0 || needed > expansionCapacity)
        return WString();
    return WString(expanded, int(needed - 1));
}

} // namespace

KVRegistry::KVRegistry(const WString& keyName, const WString& parentPath, platform::RegistryKey root)
    : keyPath_(parentPath + keyName), root_(root)
{
}

KVRegistry::~KVRegistry() = default;

WString KVRegistry::GetValue(const WString& name) const
{
    platform::RegistryKey opened = nullptr;
    if (platform::openRegistryKey(root_, keyPath_.Chars(), opened) != platform::registryOk)
        return WString();
    const std::unique_ptr<void, KeyClose> key(opened);
    std::uint32_t type = platform::registryNoType;
    return QueryValue(name, key.get(), type);
}

WString KVRegistry::QueryValue(const WString& name, platform::RegistryKey key, std::uint32_t& type) const
{
    try {
        alignas(char16_t) unsigned char first[firstReadBytes];
        std::uint32_t reportedType = platform::registryNoType;
        std::uint32_t size = firstReadBytes;
        const long status = platform::queryRegistryValue(key, name.Chars(), reportedType, first, size);

        if (status == platform::registryMoreData) {
            const std::unique_ptr<void, BlockFree> second(platform::allocateBlock(size));
            if (!second)
                return WString();
            const long again = platform::queryRegistryValue(key, name.Chars(), reportedType, second.get(), size);
            type = reportedType;
            // Only a string is read this way; a read that fails now (the
            // value grew meanwhile) leaves nothing to trust in the buffer.
            if (again != platform::registryOk || reportedType != platform::registryString)
                return WString();
            return textOf(second.get(), size);
        }

        type = reportedType;
        if (status != platform::registryOk)
            return WString();
        switch (reportedType) {
        case platform::registryString: return textOf(first, size);
        case platform::registryDword: return decimalOf(first, size);
        case platform::registryExpandString: return expansionOf(textOf(first, size));
        default: return WString();
        }
    } catch (const std::bad_alloc&) {
        return WString();
    }
}

} // namespace fielddef
