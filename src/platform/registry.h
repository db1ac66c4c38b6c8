#pragma once
// Reading the Windows registry: open a key, query one value, close it.
#include <cstdint>

namespace fielddef::platform {

using RegistryKey = void*; // an HKEY

// Windows error codes and value types the readers tell apart.
inline constexpr long registryOk = 0;           // ERROR_SUCCESS
inline constexpr long registryNotFound = 2;     // ERROR_FILE_NOT_FOUND
inline constexpr long registryAccessDenied = 5; // ERROR_ACCESS_DENIED
inline constexpr long registryMoreData = 234;   // ERROR_MORE_DATA
inline constexpr std::uint32_t registryNoType = 0;     // REG_NONE
inline constexpr std::uint32_t registryString = 1;     // REG_SZ
inline constexpr std::uint32_t registryExpandString = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t registryDword = 4;      // REG_DWORD

// The predefined root HKEY_LOCAL_MACHINE.
[[nodiscard]] RegistryKey localMachineKey() noexcept;

// RegOpenKeyExW(root, path, 0, KEY_READ): the Windows error code; `key`
// receives the open handle on success only.
[[nodiscard]] long openRegistryKey(RegistryKey root, const char16_t* path, RegistryKey& key) noexcept;
void closeRegistryKey(RegistryKey key) noexcept;

// RegQueryValueExW into `data` of `size` bytes: the Windows error code.
// `type` and `size` receive what the query reports (on ERROR_MORE_DATA,
// the size the value needs); both are left alone when it reports nothing.
[[nodiscard]] long queryRegistryValue(RegistryKey key, const char16_t* name, std::uint32_t& type, void* data,
                                      std::uint32_t& size) noexcept;

} // namespace fielddef::platform
