#include "driver_path.h"

#include <windows.h>

namespace {

// The longest path the system takes, terminator included.
constexpr DWORD longestPath = 32768;

} // namespace

std::wstring driverBesideProgram()
{
    std::wstring program(longestPath, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), longestPath);
    if (length == 0 || length >= longestPath)
        return L"";
    program.resize(length);
    return program.substr(0, program.find_last_of(L"\\/") + 1) + L"fielddef.dll";
}

std::wstring fullPath(const std::wstring& path)
{
    if (path.empty())
        return L"";
    std::wstring full(longestPath, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), longestPath, full.data(), nullptr);
    if (length == 0 || length >= longestPath)
        return L"";
    full.resize(length);
    return full;
}
