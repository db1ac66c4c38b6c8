/*
 * Lists the modules of the current process from a Toolhelp snapshot, dropping those under the
 * Windows directory. Paths and directory are both lowered first, so the prefix test ignores case,
 * and the final sort gives modulesAdded the order it needs. A failed snapshot yields an empty
 * list.
 */
#include "support/loaded_modules.h"

#include <windows.h>
// after windows.h, which it builds on
#include <tlhelp32.h>

#include <algorithm>

namespace fielddef::testing {
namespace {

std::u16string lowered(const wchar_t* text)
{
    std::u16string copy(reinterpret_cast<const char16_t*>(text));
    CharLowerBuffW(reinterpret_cast<wchar_t*>(copy.data()), DWORD(copy.size()));
    return copy;
}

std::u16string windowsDirectory()
{
    wchar_t path[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(path, MAX_PATH);
    // The closing backslash keeps a sibling such as c:\windows.old from matching c:\windows; an
    // empty result switches the filter off.
    return length == 0 || length >= MAX_PATH ? std::u16string() : lowered(path) + u"\\";
}

} // namespace

std::vector<std::u16string> loadedModules()
{
    const std::u16string system = windowsDirectory();
    std::vector<std::u16string> modules;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return modules;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
        std::u16string path = lowered(entry.szExePath);
        if (system.empty() || path.compare(0, system.size(), system) != 0)
            modules.push_back(std::move(path));
    }
    CloseHandle(snapshot);
    std::sort(modules.begin(), modules.end());
    return modules;
}

} // namespace fielddef::testing
