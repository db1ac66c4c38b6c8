/*
 * Opens, queries and closes registry keys, passing Windows error codes through unchanged. A
 * planned failure is reported as access denied before the system is asked. A key opened here must
 * go back to closeRegistryKey.
 */
#include "platform/registry.h"

#include "platform/call_failures.h"

#include <windows.h>

namespace fielddef::platform {

// Callers compare against the header's numbers without needing windows.h, so those must equal the
// system's.
static_assert(registryOk == ERROR_SUCCESS && registryNotFound == ERROR_FILE_NOT_FOUND &&
              registryAccessDenied == ERROR_ACCESS_DENIED && registryMoreData == ERROR_MORE_DATA);
static_assert(registryNoType == REG_NONE && registryString == REG_SZ && registryExpandString == REG_EXPAND_SZ &&
              registryDword == REG_DWORD);

RegistryKey localMachineKey() noexcept { return HKEY_LOCAL_MACHINE; }

long openRegistryKey(RegistryKey root, const char16_t* path, RegistryKey& key) noexcept
{
    if (callPlannedToFail(FallibleCall::RegistryRead))
        return registryAccessDenied;
    HKEY opened = nullptr;
    const LONG status =
        RegOpenKeyExW(static_cast<HKEY>(root), reinterpret_cast<const wchar_t*>(path), 0, KEY_READ, &opened);
    // On failure key stays untouched, so a caller that set it to null beforehand may close it
    // regardless.
    if (status == ERROR_SUCCESS)
        key = opened;
    return status;
}

void closeRegistryKey(RegistryKey key) noexcept
{
    if (key)
        RegCloseKey(static_cast<HKEY>(key));
}

long queryRegistryValue(RegistryKey key, const char16_t* name, std::uint32_t& type, void* data,
                        std::uint32_t& size) noexcept
{
    if (callPlannedToFail(FallibleCall::RegistryRead))
        return registryAccessDenied;
    DWORD reportedType = REG_NONE;
    DWORD reportedSize = size;
    const LONG status = RegQueryValueExW(static_cast<HKEY>(key), reinterpret_cast<const wchar_t*>(name), nullptr,
                                         &reportedType, static_cast<BYTE*>(data), &reportedSize);
    // With ERROR_MORE_DATA the size is the one needed: a 10-byte buffer and a 24-byte value give
    // size 24, enough for a second query.
    if (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        type = reportedType;
        size = reportedSize;
    }
    return status;
}

} // namespace fielddef::platform
