#include "support/sparse_file.h"

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#endif

namespace fielddef::testing {

// Directly by the system's call: a C runtime may write out the zeros of
// a file it lengthens.
#ifdef _WIN32
bool setSparseLength(const std::u16string& path, std::uint64_t length)
{
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD returned = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = LONGLONG(length);
    const bool set = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    return CloseHandle(file) && set;
}
#else
bool setSparseLength(const std::u16string& path, std::uint64_t length)
{
    const int file = open(std::filesystem::path(path).c_str(), O_WRONLY);
    if (file < 0)
        return false;
    const bool set = ftruncate(file, off_t(length)) == 0;
    return close(file) == 0 && set;
}
#endif

} // namespace fielddef::testing
