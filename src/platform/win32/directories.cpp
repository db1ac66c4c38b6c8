#include "platform/directories.h"

#include <windows.h>

namespace fielddef::platform {

bool isDirectory(const char16_t* path)
{
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<std::vector<DirectoryEntry>> directoryEntries(const std::u16string& directory, const std::u16string& pattern)
{
    std::u16string search = directory;
    if (!search.empty() && search.back() != u'\\' && search.back() != u'/' && search.back() != u':')
        search += u'\\';
    search += pattern;
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW(reinterpret_cast<const wchar_t*>(search.c_str()), &found);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES)
            return std::vector<DirectoryEntry>{};
        return std::nullopt;
    }
    std::vector<DirectoryEntry> entries;
    do {
        const std::u16string name(reinterpret_cast<const char16_t*>(found.cFileName));
        if (name != u"." && name != u"..")
            entries.push_back(DirectoryEntry{name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return entries;
}

char16_t pathSeparator() noexcept { return u'\\'; }

bool namesIgnoreCase() noexcept { return true; }

} // namespace fielddef::platform
