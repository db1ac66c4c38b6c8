#pragma once
// The driver's own module and other loaded modules with their string tables.
#include <cstdint>
#include <span>
#include <string>

namespace fielddef::platform {

using ModuleHandle = void*;

// Stored by the library entry point when the driver is attached.
void setDriverModule(ModuleHandle module) noexcept;
[[nodiscard]] ModuleHandle driverModule() noexcept;

// GetModuleFileNameW into a buffer of 260 characters; empty on failure.
[[nodiscard]] std::u16string moduleFileName(ModuleHandle module);

// The string-table resource block (type 6) `blockId` of the module, as
// 16-bit units; empty when the module has no such block.
[[nodiscard]] std::span<const std::uint16_t> findStringBlock(ModuleHandle module, std::uint16_t blockId) noexcept;

// The places the system itself searches for a library, as the system
// answers for them; each is empty when it cannot be read.
struct SystemLibraryPlaces {
    std::u16string applicationFile;  // the process's program: GetModuleFileNameW(null)
    std::u16string dllDirectory;     // what the host set with SetDllDirectoryW: GetDllDirectoryW
    std::u16string driverFile;       // this driver's own file
    std::u16string systemDirectory;  // GetSystemDirectoryW
    std::u16string windowsDirectory; // GetWindowsDirectoryW
    std::u16string pathVariable;     // the process environment's PATH, as the loader reads it
};
[[nodiscard]] SystemLibraryPlaces systemLibraryPlaces();

// LoadLibraryW with the calling thread's error mode 0x8001 around the
// attempt, so that the system shows no dialog of its own; null when the
// module cannot be loaded. The process's error mode is left alone.
[[nodiscard]] ModuleHandle loadModuleQuietly(const char16_t* path) noexcept;
// The module of that file name already in the process, whoever loaded it,
// with a reference of the caller's own (GetModuleHandleExW counting it up):
// it stays loaded until the caller unloads it, whatever its loader does.
// Null when the process holds no such module.
[[nodiscard]] ModuleHandle referenceLoadedModule(const char16_t* fileName) noexcept;
void unloadModule(ModuleHandle module) noexcept;
[[nodiscard]] void* findEntryPoint(ModuleHandle module, const char* name) noexcept;
// Calls an entry point that takes no arguments and returns a 32-bit value,
// with the standard Windows calling convention (stdcall) on 32-bit Windows.
[[nodiscard]] std::uint32_t callUnsignedEntryPoint(void* entryPoint) noexcept;
// Calls the definition tool's OpenForm(title, result) the same way; returns
// when the tool does. Its own result is not used.
void callOpenForm(void* entryPoint, const char* title, char* result);

} // namespace fielddef::platform
