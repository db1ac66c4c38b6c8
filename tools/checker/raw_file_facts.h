#pragma once
// What the bytes of a file say that its text-mode reading hides: the
// encoding it was saved in, and a 0x1A byte that ends the text early.
#include <cstddef>
#include <optional>
#include <string>

namespace fielddef::checker {

struct RawFileFacts {
    bool utf8ByteOrderMark = false;
    bool utf16 = false; // a UTF-16 byte-order mark, or NUL bytes throughout
    struct EndOfText {
        std::size_t line;         // 1-based line of the 0x1A byte
        std::size_t linesIgnored; // lines of text after it; the rest of its own line counts when not empty
    };
    std::optional<EndOfText> endOfText;
};

// Nothing when the file cannot be read as bytes.
[[nodiscard]] std::optional<RawFileFacts> readRawFileFacts(const std::string& ansiPath);

} // namespace fielddef::checker
