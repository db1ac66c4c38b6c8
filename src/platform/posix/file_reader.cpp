// Stand-in for the Windows reader, with a descriptor.
#include "platform/file_reader.h"

#include "platform/text.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fielddef::platform {

bool FileReader::openFile(const char16_t* path)
{
    close();
    const std::string ansi = toAnsi(path, std::char_traits<char16_t>::length(path));
    failed_ = true;
    // A regular file only, tested before the open: opening a FIFO waits
    // for a writer, and POSIX opens a directory for reading.
    struct stat info{};
    if (stat(ansi.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int descriptor = ::open(ansi.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || fstat(descriptor, &info) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    file_ = descriptor;
    size_ = std::uint64_t(info.st_size);
    buffer_ = std::make_unique<char[]>(stretchBytes);
    failed_ = false;
    return true;
}

std::string_view FileReader::readStretch()
{
    if (file_ == -1 || failed_)
        return {};
    ssize_t read;
    do
        read = ::read(int(file_), buffer_.get(), stretchBytes);
    while (read < 0 && errno == EINTR);
    if (read < 0) {
        failed_ = true;
        return {};
    }
    return std::string_view(buffer_.get(), std::size_t(read));
}

void FileReader::close() noexcept
{
    if (file_ != -1)
        ::close(int(file_));
    file_ = -1;
    size_ = 0;
    failed_ = false;
}

} // namespace fielddef::platform
