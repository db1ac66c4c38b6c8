#include "platform/files.h"

#include "platform/call_failures.h"
#include "platform/text.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace fielddef::platform {
namespace {

// The directory part of a path, its separator kept; "." for a bare name.
std::wstring directoryOf(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? std::wstring(L".") : path.substr(0, cut + 1);
}

// The bytes into an existing file, on the disk before the call returns:
// the file is about to take another's place, and must not do so half written.
bool writeWhole(const wchar_t* path, std::string_view bytes)
{
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole = !callPlannedToFail(FallibleCall::FileWrite) &&
                       WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && FlushFileBuffers(file);
    return CloseHandle(file) && whole;
}

} // namespace

bool replaceFileContents(const char16_t* path, std::string_view bytes)
{
    const std::wstring target(reinterpret_cast<const wchar_t*>(path));
    wchar_t temporary[MAX_PATH];
    // In the same directory, so that the new file's move into place is a rename on one volume.
    if (!GetTempFileNameW(directoryOf(target).c_str(), L"ttx", 0, temporary))
        return false;
    // ReplaceFileW gives the new file the old one's security, creation time
    // and streams; MoveFileExW, a plain rename, serves a new file, a file
    // system without ReplaceFileW, and a replace that failed after it had
    // removed the old file. The attributes go over first, for both roads
    // (Wine's ReplaceFileW drops them).
    const DWORD old = GetFileAttributesW(target.c_str());
    const bool exists = old != INVALID_FILE_ATTRIBUTES;
    constexpr DWORD carried =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    constexpr DWORD keepWhatMerges = REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS;
    const bool replaced =
        writeWhole(temporary, bytes) &&
        (!exists || (old & carried) == 0 || SetFileAttributesW(temporary, old & carried)) &&
        ((exists && ReplaceFileW(target.c_str(), temporary, nullptr, keepWhatMerges, nullptr, nullptr)) ||
         MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!replaced)
        DeleteFileW(temporary);
    return replaced;
}

static bool isNtFamily()
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    return GetVersionExW(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool fileExists(const char16_t* path)
{
    if (isNtFamily())
        return _waccess(reinterpret_cast<const wchar_t*>(path), 0) == 0;
    const std::string ansi = toAnsi(path, std::char_traits<char16_t>::length(path));
    return _access(ansi.c_str(), 0) == 0;
}

NarrowTextStream::~NarrowTextStream() { close(); }

static bool isDiskFile(std::FILE* file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return GetFileType(handle) == FILE_TYPE_DISK;
}

bool NarrowTextStream::open(const std::string& ansiPath)
{
    close();
    if (callPlannedToFail(FallibleCall::FileOpen))
        return false;
    file_ = std::fopen(ansiPath.c_str(), "rt");
    ownsFile_ = file_ != nullptr;
    if (file_ && !isDiskFile(file_))
        close();
    return file_ != nullptr;
}

void NarrowTextStream::openStandardInput() noexcept
{
    close();
    _setmode(_fileno(stdin), _O_TEXT);
    file_ = stdin;
}

// The C runtime's text mode does the CR LF and 0x1A work in fread as in fgetc.
void NarrowTextStream::refill() noexcept
{
    std::size_t read = 0;
    if (file_ && !readFailed_) {
        if (callPlannedToFail(FallibleCall::FileRead))
            readFailed_ = true;
        else
            read = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    }
    next_ = buffer_.data();
    end_ = next_ + read;
}

bool NarrowTextStream::failed() const noexcept { return !file_ || readFailed_ || std::ferror(file_); }

void NarrowTextStream::close() noexcept
{
    if (file_ && ownsFile_)
        std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
    readFailed_ = false;
    next_ = end_ = nullptr;
}

} // namespace fielddef::platform
