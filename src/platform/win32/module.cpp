#include "platform/module.h"

#include "platform/call_failures.h"

#include <windows.h>

namespace fielddef::platform {
namespace {
// While this is null, moduleFileName(ownModule) names the running program's file, since Windows
// takes null that way.
ModuleHandle ownModule = nullptr;
constexpr UINT quietErrorMode = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
} // namespace

void setDriverModule(ModuleHandle module) noexcept { ownModule = module; }
ModuleHandle driverModule() noexcept { return ownModule; }

std::u16string moduleFileName(ModuleHandle module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(static_cast<HMODULE>(module), path, MAX_PATH);
    // A path that fills the buffer was cut short, so it counts as failure rather than naming a
    // wrong file.
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::u16string(reinterpret_cast<const char16_t*>(path), length);
}

std::span<const std::uint16_t> findStringBlock(ModuleHandle module, std::uint16_t blockId) noexcept
{
    if (callPlannedToFail(FallibleCall::StringResource))
        return failedStringBlock();
    HMODULE handle = static_cast<HMODULE>(module);
    HRSRC info = FindResourceW(handle, MAKEINTRESOURCEW(blockId), MAKEINTRESOURCEW(6));
    if (!info)
        return {};
    HGLOBAL loaded = LoadResource(handle, info);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::uint16_t*>(data), SizeofResource(handle, info) / sizeof(std::uint16_t)};
}

namespace {

// A Windows answer of unknown length: `read(buffer, capacity)` gives the
// characters written, or the capacity needed (NUL included) when the
// buffer was too small, or 0 on failure.
template <typename Read>
std::u16string readGrowing(Read read)
{
    std::u16string text(MAX_PATH, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const UINT length = read(reinterpret_cast<wchar_t*>(text.data()), UINT(text.size()));
        // Success excludes the terminator and so is below the capacity: 19 in a buffer of 260
        // trims the text to 19. A need of 300 is not below 260, so the buffer becomes 300 units
        // and the second try writes 299.
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.assign(length, u'\0');
    }
    // The value outgrew the buffer again between the two tries.
    return {};
}

} // namespace

SystemLibraryPlaces systemLibraryPlaces()
{
    return {
        moduleFileName(nullptr),
        readGrowing([](wchar_t* buffer, UINT capacity) { return UINT(GetDllDirectoryW(capacity, buffer)); }),
        moduleFileName(ownModule),
        readGrowing([](wchar_t* buffer, UINT capacity) { return GetSystemDirectoryW(buffer, capacity); }),
        readGrowing([](wchar_t* buffer, UINT capacity) { return GetWindowsDirectoryW(buffer, capacity); }),
        readGrowing([](wchar_t* buffer, UINT capacity) {
            return UINT(GetEnvironmentVariableW(L"PATH", buffer, capacity));
        }),
    };
}

ModuleHandle loadModuleQuietly(const char16_t* path) noexcept
{
    if (callPlannedToFail(FallibleCall::ModuleLoad))
        return nullptr;
    // The thread's own mode, not the process's: put back afterwards, a
    // process mode would undo whatever another thread of the host set while
    // the load ran.
    DWORD previous = 0;
    const BOOL quiet = SetThreadErrorMode(quietErrorMode, &previous);
    HMODULE module = LoadLibraryW(reinterpret_cast<const wchar_t*>(path));
    if (quiet)
        SetThreadErrorMode(previous, nullptr);
    return module;
}

ModuleHandle referenceLoadedModule(const char16_t* fileName) noexcept
{
    HMODULE module = nullptr;
    return GetModuleHandleExW(0, reinterpret_cast<const wchar_t*>(fileName), &module) ? module : nullptr;
}

void unloadModule(ModuleHandle module) noexcept
{
    if (module)
        FreeLibrary(static_cast<HMODULE>(module));
}

void* findEntryPoint(ModuleHandle module, const char* name) noexcept
{
    return module ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)) : nullptr;
}

std::uint32_t callUnsignedEntryPoint(void* entryPoint) noexcept
{
    // WINAPI is __stdcall on the 32-bit target: the callee cleans the stack.
    return reinterpret_cast<DWORD(WINAPI*)()>(entryPoint)();
}

void callOpenForm(void* entryPoint, const char* title, char* result)
{
    reinterpret_cast<int(WINAPI*)(const char*, char*)>(entryPoint)(title, result);
}

} // namespace fielddef::platform
