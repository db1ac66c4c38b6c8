#include "support/file_marks.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fielddef::testing {

#ifdef _WIN32
namespace {

const wchar_t* wide(const std::u16string& path) { return reinterpret_cast<const wchar_t*>(path.c_str()); }

} // namespace

void setMark(const std::u16string& path) { ASSERT_TRUE(SetFileAttributesW(wide(path), FILE_ATTRIBUTE_HIDDEN)); }

bool hasMark(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}

void clearMark(const std::u16string& path) { SetFileAttributesW(wide(path), FILE_ATTRIBUTE_NORMAL); }
#else
void setMark(const std::u16string& path)
{
    std::filesystem::permissions(std::filesystem::path(path), std::filesystem::perms(0640));
}

bool hasMark(const std::u16string& path)
{
    return std::filesystem::status(std::filesystem::path(path)).permissions() == std::filesystem::perms(0640);
}

// The owner may remove a file of mode 0640.
void clearMark(const std::u16string&) {}
#endif

} // namespace fielddef::testing
