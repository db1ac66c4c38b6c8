#pragma once
// A file read from its start to its end, one stretch at a time, by its wide
// name: a caller may take each stretch as it comes or gather them all.
#include "platform/read_progress.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::platform {

class FileReader {
public:
    // The most bytes one stretch holds.
    static constexpr std::size_t stretchBytes = 64 * 1024;

    FileReader() = default;
    // Each file opened adds its size to what `progress` expects, each
    // stretch read what it holds; once `progress` is stopped the read ends
    // as a failed one. `progress` outlives the reader.
    explicit FileReader(ReadProgress* progress) noexcept : progress_(progress) {}
    ~FileReader() { close(); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens the file at `path`; false when it cannot be opened for reading.
    // Only a file on disk counts: a directory, a device or a pipe is
    // refused, since reading one may wait for input that never comes or
    // never end. Others may go on writing to the file, renaming it or
    // deleting it meanwhile: a spreadsheet keeps the file it shows open
    // with write access, and a reader that refused to share writing could
    // not open it at all.
    [[nodiscard]] bool open(const char16_t* path);
    // Its size in bytes when it was opened. Counted in 64 bits: a file may
    // be larger than 4 GiB.
    [[nodiscard]] std::uint64_t size() const noexcept { return size_; }
    // The next stretch of the file, valid until the next call; empty at the
    // end of the file and after a read that failed.
    [[nodiscard]] std::string_view next();
    // Whether the file could not be opened or a read failed.
    [[nodiscard]] bool failed() const noexcept { return failed_; }
    void close() noexcept;

private:
    [[nodiscard]] bool openFile(const char16_t* path);
    [[nodiscard]] std::string_view readStretch();

    ReadProgress* progress_ = nullptr;
    std::intptr_t file_ = -1; // the system's handle or descriptor; -1 when none is open
    std::uint64_t size_ = 0;
    bool failed_ = false;
    std::unique_ptr<char[]> buffer_;
};

// The whole file at `path`; nothing when it cannot be opened or read.
// A file of more than `largest` bytes is memory that will not be had for
// it: std::bad_alloc is thrown before any of it is read, as it is when the
// memory for a smaller one runs out.
// Read with a `progress`, it is counted there (see FileReader).
[[nodiscard]] std::optional<std::string> readWholeFile(const char16_t* path, std::uint64_t largest,
                                                       ReadProgress* progress = nullptr);

} // namespace fielddef::platform
