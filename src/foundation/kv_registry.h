#pragma once
// Single registry values read as text. Every failure (a missing key or
// value, refused access, an unexpected type, exhausted memory) is the empty
// text, so callers treat a setting that cannot be read like an absent one.
#include "foundation/wstring.h"
#include "platform/registry.h"

#include <cstdint>

namespace fielddef {

class KVRegistry {
public:
    // The key path is `parentPath` followed directly by `keyName`: the
    // parent path brings its own trailing separator.
    KVRegistry(const WString& keyName, const WString& parentPath, platform::RegistryKey root);
    virtual ~KVRegistry();

    // Opens the key for reading, reads the value, closes the key again.
    [[nodiscard]] WString GetValue(const WString& name) const;
    // The value `name` of the open key: REG_SZ as its text, REG_DWORD as an
    // unsigned decimal number, REG_EXPAND_SZ with its environment references
    // expanded (into at most 259 characters), any other type as the empty
    // text. `type` receives the type the query reported (REG_NONE when it
    // reported none); it is left alone when a value too large for the first
    // read finds no memory for the second.
    [[nodiscard]] WString QueryValue(const WString& name, platform::RegistryKey key, std::uint32_t& type) const;

private:
    WString keyPath_;
    platform::RegistryKey root_;
};

} // namespace fielddef
