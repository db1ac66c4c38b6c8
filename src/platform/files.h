#pragma once
// File tests and the narrow text stream the definition reader uses.
#include <cstdio>
#include <string>

namespace fielddef::platform {

// _waccess(path, 0) on the wide path (Windows NT family) or on its ANSI
// form (older systems), as the version query says.
[[nodiscard]] bool fileExists(const char16_t* path);

// A file opened for input as a narrow text stream in the C runtime's text
// mode: a CR LF pair reads as one line feed and a byte 0x1A ends the file.
class NarrowTextStream {
public:
    NarrowTextStream() = default;
    ~NarrowTextStream();
    NarrowTextStream(const NarrowTextStream&) = delete;
    NarrowTextStream& operator=(const NarrowTextStream&) = delete;

    // Opens an ANSI path; false when it cannot be opened for reading. Only
    // a file on disk counts as readable: a directory, a device (COM1, the
    // console, /dev/zero) or a pipe is refused, since reading one may wait
    // for input that never comes or never end.
    bool open(const std::string& ansiPath);
    // The next byte, or EOF at the end of the file or on a read error.
    int get() noexcept;
    [[nodiscard]] bool failed() const noexcept;
    void close() noexcept;

private:
    std::FILE* file_ = nullptr;
    int pending_ = EOF; // a byte read ahead after a CR (POSIX text mode)
    bool ended_ = false;
};

} // namespace fielddef::platform
