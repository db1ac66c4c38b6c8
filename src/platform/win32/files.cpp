#include "platform/files.h"

#include "platform/call_failures.h"
#include "platform/text.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace fielddef::platform {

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
