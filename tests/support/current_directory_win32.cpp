#include "support/current_directory.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace fielddef::testing {

CurrentDirectory::CurrentDirectory(const std::u16string& directory)
{
    wchar_t previous[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, previous);
    previous_.assign(reinterpret_cast<const char16_t*>(previous), length < MAX_PATH ? length : 0);
    EXPECT_TRUE(SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(directory.c_str())));
}

CurrentDirectory::~CurrentDirectory() { SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(previous_.c_str())); }

} // namespace fielddef::testing
