#include "file_bytes.h"

#include "tool_texts.h"

#include <memory>
#include <vector>

namespace fielddef::tool {
namespace {

struct HandleClose {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleClose>;

// A spreadsheet keeps the file it shows open with write access; a reader
// that refused to share writing could not open it at all. The whole file
// is read at once, so a writer or a rename meanwhile costs nothing.
FileHandle openToRead(const WString& path)
{
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE handle = CreateFileW(wide(path), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace

std::optional<std::string> readFileBytes(const WString& path)
{
    const FileHandle file = openToRead(path);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.HighPart != 0 || size.LowPart > 0x10000000)
        return std::nullopt;
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size()))
        return std::nullopt;
    return bytes;
}

bool fileExists(const WString& path) { return GetFileAttributesW(wide(path)) != INVALID_FILE_ATTRIBUTES; }

bool samePath(const WString& a, const WString& b)
{
    return CompareStringOrdinal(wide(a), a.Length(), wide(b), b.Length(), TRUE) == CSTR_EQUAL;
}

WString fullPath(const WString& path)
{
    const DWORD needed = GetFullPathNameW(wide(path), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::vector<wchar_t> full(needed + 1);
    const DWORD length = GetFullPathNameW(wide(path), DWORD(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? fromWide(full.data()) : path;
}

} // namespace fielddef::tool
