#pragma once
// What the bytes of a file say that its text-mode reading hides: an
// endOfFileByte ends the text early, and the lines after it are never read.
#include <cstddef>
#include <optional>
#include <string>

namespace fielddef::checker {

struct EndOfText {
    std::size_t line;         // 1-based line of the endOfFileByte
    std::size_t linesIgnored; // lines of text after it; the rest of its own line counts when not empty
};

// Nothing when the file has no endOfFileByte or cannot be read as bytes.
[[nodiscard]] std::optional<EndOfText> findEndOfText(const std::string& ansiPath);

} // namespace fielddef::checker
