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

    // Opens an ANSI path; false when it cannot be opened for reading (a
    // directory counts as unreadable).
    bool open(const std::string& ansiPath);
    // The next byte, or EOF at the end of the file or on a read error (after
    // which every call gives EOF).
    int get() noexcept;
    [[nodiscard]] bool failed() const noexcept;
    void close() noexcept;

private:
    std::FILE* file_ = nullptr;
    bool readFailed_ = false; // a read the test seam made fail
    int pending_ = EOF; // a byte read ahead after a CR (POSIX text mode)
    bool ended_ = false;
};

} // namespace fielddef::platform
