// Stand-in for the registry: there is none, so every key is missing.
#include "platform/registry.h"

#include "platform/call_failures.h"

namespace fielddef::platform {
namespace {
char localMachine;
} // namespace

RegistryKey localMachineKey() noexcept { return &localMachine; }

long openRegistryKey(RegistryKey, const char16_t*, RegistryKey&) noexcept
{
    return callPlannedToFail(FallibleCall::RegistryRead) ? registryAccessDenied : registryNotFound;
}

void closeRegistryKey(RegistryKey) noexcept {}

long queryRegistryValue(RegistryKey, const char16_t*, std::uint32_t&, void*, std::uint32_t&) noexcept
{
    return callPlannedToFail(FallibleCall::RegistryRead) ? registryAccessDenied : registryNotFound;
}

} // namespace fielddef::platform
