#pragma once
// A per-language resource module: a library beside the driver holding the
// driver's message ids with localised texts. It is accepted only when its
// "GetResDllVersion" answers the version of this driver's message set.
#include "foundation/wstring.h"
#include "platform/module.h"

#include <cstdint>
#include <memory>

namespace fielddef {

inline constexpr std::uint32_t resourceModuleVersion = 0x08000000;

class ResourceModule {
public:
    explicit ResourceModule(const WString& path) noexcept;
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    // Loads the library quietly (no system error box) and checks its
    // version. A module that fails the check stays loaded until release.
    bool load();
    [[nodiscard]] bool checkVersion() const;
    // The module's text for message `id`; false (and `out` empty) when it
    // has none. Throws std::bad_alloc when the text cannot be copied.
    bool loadString(std::int32_t id, WString& out) const;
    // Unloads the library; the path is gone too.
    void release() noexcept;

    [[nodiscard]] const WString& path() const noexcept { return path_; }
    [[nodiscard]] platform::ModuleHandle module() const noexcept { return module_; }

private:
    WString path_;
    platform::ModuleHandle module_ = nullptr;
};

// Resource modules are driver records: they come from the driver allocator.
struct ResourceModuleRelease {
    void operator()(ResourceModule* module) const noexcept;
};
using ResourceModulePtr = std::unique_ptr<ResourceModule, ResourceModuleRelease>;

// A module record for `path`, not loaded yet; null when memory runs out.
[[nodiscard]] ResourceModulePtr makeResourceModule(const WString& path) noexcept;

} // namespace fielddef
