/*
 * Reads environment variables and the current directory as UTF-16 text; a missing variable or a
 * failed directory query gives an empty string.
 */
#include "platform/environment.h"

#include <windows.h>

#include <cstdlib>

namespace fielddef::platform {

std::u16string environmentVariable(const char16_t* name)
{
    const wchar_t* value = _wgetenv(reinterpret_cast<const wchar_t*>(name));
    return value ? std::u16string(reinterpret_cast<const char16_t*>(value)) : std::u16string();
}

std::size_t expandEnvironmentReferences(const char16_t* text, char16_t* out, std::size_t capacity) noexcept
{
    // Counts the terminator; a result above capacity is the size needed, and 0 is failure.
    return ExpandEnvironmentStringsW(reinterpret_cast<const wchar_t*>(text), reinterpret_cast<wchar_t*>(out),
                                     DWORD(capacity));
}

std::u16string currentDirectory()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0)
        return {};
    std::u16string directory(size, u'\0');
    const DWORD written = GetCurrentDirectoryW(size, reinterpret_cast<wchar_t*>(directory.data()));
    // The first call counts the terminator, the second does not: a three-character root gives 4,
    // then 3. If the directory grew in between, written is not below size and the result is empty.
    directory.resize(written < size ? written : 0);
    return directory;
}

} // namespace fielddef::platform
