// Stand-in for the registry: there is none, so every key is missing.
#include "platform/registry.h"

namespace fielddef::platform {
namespace {
char localMachine;
} // namespace

RegistryKey localMachineKey() noexcept { return &localMachine; }

long openRegistryKey(RegistryKey, const char16_t*, RegistryKey&) noexcept { return registryNotFound; }

void closeRegistryKey(RegistryKey) noexcept {}

long queryRegistryValue(RegistryKey, const char16_t*, std::uint32_t&, void*, std::uint32_t&) noexcept
{
    return registryNotFound;
}

} // namespace fielddef::platform
