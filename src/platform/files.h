#pragma once
// File tests and the narrow text stream the definition reader uses.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace fielddef::platform {

// _waccess(path, 0) on the wide path (Windows NT family) or on its ANSI
// form (older systems), as the version query says.
[[nodiscard]] bool fileExists(const char16_t* path);

// Makes the file at `path` hold exactly `bytes`, whether it exists or not.
// The bytes go to a new file in the same directory, which takes the old
// one's place only when it is whole, so that a write that fails (a full
// disk, a lost share) leaves the old file as it was. A replaced file keeps
// its attributes (and on Windows its security and creation time). False
// when the file was not replaced; no temporary file is left behind.
[[nodiscard]] bool replaceFileContents(const char16_t* path, std::string_view bytes);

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
    // Reads the process's standard input, in text mode as a file is read,
    // whatever it is (a file, a pipe, the console); close leaves it open.
    void openStandardInput() noexcept;
    // The bytes read ahead and not yet taken, as text mode gives them; the
    // next stretch of the file is read when none are left. Empty at the end
    // of the file and on a read error.
    [[nodiscard]] std::string_view available() noexcept
    {
        if (next_ == end_)
            refill();
        return std::string_view(next_, std::size_t(end_ - next_));
    }
    // Takes the first `count` bytes of what available() gave.
    void take(std::size_t count) noexcept { next_ += count; }
    [[nodiscard]] bool failed() const noexcept;
    void close() noexcept;

private:
    // Reads the next stretch of the file into the buffer: the reader takes
    // whole lines at a time, not a call and a stream lock per byte.
    void refill() noexcept;

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::array<char, 4096> buffer_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool readFailed_ = false;    // a read the test seam made fail
    bool carriedReturn_ = false; // a CR ended the last stretch (POSIX text mode)
    bool ended_ = false;         // a 0x1A byte was read (POSIX text mode)
};

} // namespace fielddef::platform
