/*
 * Cuts the running program's full path before its last backslash, so C:\t\a.exe gives C:\t.
 */
#include "support/program_directory.h"

#include <windows.h>

namespace fielddef::testing {

std::u16string programDirectory()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::u16string program(reinterpret_cast<const char16_t*>(path), length);
    return program.substr(0, program.find_last_of(u'\\'));
}

} // namespace fielddef::testing
