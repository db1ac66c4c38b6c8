#include "platform/file_reader.h"

#include <windows.h>

namespace fielddef::platform {
namespace {

HANDLE handleOf(std::intptr_t file) { return reinterpret_cast<HANDLE>(file); }

} // namespace

bool FileReader::openFile(const char16_t* path)
{
    close();
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path), GENERIC_READ, sharing, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    failed_ = true;
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    file_ = reinterpret_cast<std::intptr_t>(handle);
    LARGE_INTEGER size{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) {
        close();
        failed_ = true;
        return false;
    }
    size_ = std::uint64_t(size.QuadPart);
    buffer_ = std::make_unique<char[]>(stretchBytes);
    failed_ = false;
    return true;
}

std::string_view FileReader::readStretch()
{
    DWORD read = 0;
    if (file_ == -1 || failed_)
        return {};
    if (!ReadFile(handleOf(file_), buffer_.get(), DWORD(stretchBytes), &read, nullptr)) {
        failed_ = true;
        return {};
    }
    return std::string_view(buffer_.get(), read);
}

void FileReader::close() noexcept
{
    if (file_ != -1)
        CloseHandle(handleOf(file_));
    file_ = -1;
    size_ = 0;
    failed_ = false;
}

} // namespace fielddef::platform
