// Stand-in for the C runtime's file tests and text-mode input stream.
#include "platform/files.h"

#include "platform/call_failures.h"
#include "platform/text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fielddef::platform {
namespace {

// A new file beside `target`, named after it; -1 when none can be made.
// Made with the mode a new file gets (the umask applies).
int createBeside(const std::string& target, std::string& name)
{
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + "." + std::to_string(getpid()) + "." + std::to_string(++made) + ".tmp";
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

bool writeAll(int file, std::string_view bytes)
{
    if (callPlannedToFail(FallibleCall::FileWrite))
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

bool replaceFileContents(const char16_t* path, std::string_view bytes)
{
    const std::string target = toAnsi(path, std::char_traits<char16_t>::length(path));
    std::string temporary;
    const int file = createBeside(target, temporary);
    if (file < 0)
        return false;
    struct stat old{};
    bool whole = writeAll(file, bytes);
    if (whole && stat(target.c_str(), &old) == 0)
        whole = fchmod(file, old.st_mode & 07777) == 0; // the old file's permissions
    whole = whole && fsync(file) == 0;
    whole = close(file) == 0 && whole;
    const bool replaced = whole && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced)
        unlink(temporary.c_str());
    return replaced;
}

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
    // A regular file only, tested before the open: POSIX opens a directory
    // for reading (Windows does not), opening a FIFO waits for a writer, and
    // reading a device such as /dev/zero never ends.
    struct stat info{};
    if (stat(ansiPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    file_ = std::fopen(ansiPath.c_str(), "rb");
    ownsFile_ = file_ != nullptr;
    return file_ != nullptr;
}

void NarrowTextStream::openStandardInput() noexcept
{
    close();
    file_ = stdin;
}

void NarrowTextStream::refill() noexcept
{
    if (readFailed_)
        return;
    if (file_ && callPlannedToFail(FallibleCall::FileRead)) {
        readFailed_ = true;
        next_ = end_ = buffer_.data();
        return;
    }
    char* const buffer = buffer_.data();
    std::size_t kept = 0;
    while (kept == 0 && file_ && !ended_) {
        std::size_t length = 0;
        if (carriedReturn_)
            buffer[length++] = '\r';
        carriedReturn_ = false;
        const std::size_t read = std::fread(buffer + length, 1, buffer_.size() - length, file_);
        if (length + read == 0)
            break;
        length += read;
        // Text mode: a 0x1A byte ends the file.
        if (const void* end = std::memchr(buffer, 0x1A, length)) {
            length = std::size_t(static_cast<const char*>(end) - buffer);
            ended_ = true;
        }
        // A CR that ends the stretch waits for the next one, which may
        // begin with its LF; at the end of the file it stays a CR.
        if (length > 0 && buffer[length - 1] == '\r' && read > 0 && !ended_) {
            carriedReturn_ = true;
            --length;
        }
        // CR LF becomes LF, in place.
        for (std::size_t from = 0; from < length;) {
            const char* found = static_cast<const char*>(std::memchr(buffer + from, '\r', length - from));
            const std::size_t stretch = (found ? std::size_t(found - buffer) + 1 : length) - from;
            std::memmove(buffer + kept, buffer + from, stretch);
            kept += stretch;
            from += stretch;
            if (found && from < length && buffer[from] == '\n')
                --kept; // the CR before this LF
        }
    }
    next_ = buffer;
    end_ = buffer + kept;
}

bool NarrowTextStream::failed() const noexcept { return !file_ || readFailed_ || std::ferror(file_); }

void NarrowTextStream::close() noexcept
{
    if (file_ && ownsFile_)
        std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
    next_ = end_ = nullptr;
    carriedReturn_ = false;
    ended_ = false;
    readFailed_ = false;
}

} // namespace fielddef::platform
