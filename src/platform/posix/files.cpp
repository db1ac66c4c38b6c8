// Stand-in for the C runtime's file tests and text-mode input stream.
#include "platform/files.h"

#include "platform/call_failures.h"
#include "platform/text.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fielddef::platform {

bool fileExists(const char16_t* path)
{
    const std::string ansi = toAnsi(path, std::char_traits<char16_t>::length(path));
    return access(ansi.c_str(), F_OK) == 0;
}

NarrowTextStream::~NarrowTextStream() { close(); }

bool NarrowTextStream::open(const std::string& ansiPath)
{
    close();
    if (callPlannedToFail(FallibleCall::FileOpen))
        return false;
    struct stat info{};
    if (stat(ansiPath.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    file_ = std::fopen(ansiPath.c_str(), "rb");
    return file_ != nullptr;
}

int NarrowTextStream::get() noexcept
{
    if (!file_ || ended_ || readFailed_)
        return EOF;
    if (callPlannedToFail(FallibleCall::FileRead)) {
        readFailed_ = true;
        return EOF;
    }
    int byte = pending_ != EOF ? pending_ : std::fgetc(file_);
    pending_ = EOF;
    if (byte == 0x1A) {
        ended_ = true;
        return EOF;
    }
    if (byte == '\r') {
        const int next = std::fgetc(file_);
        if (next == '\n')
            return '\n';
        pending_ = next;
    }
    return byte;
}

bool NarrowTextStream::failed() const noexcept { return !file_ || readFailed_ || std::ferror(file_); }

void NarrowTextStream::close() noexcept
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    pending_ = EOF;
    ended_ = false;
    readFailed_ = false;
}

} // namespace fielddef::platform
