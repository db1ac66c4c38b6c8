#pragma once
// Columns as an editor counts them. The reader converts a line from the
// ANSI code page, one character a byte in most code pages; an editor shows
// a line of UTF-8 as its code points, so a column after a letter beyond
// ASCII would point past it.
#include <cstddef>
#include <string_view>

namespace fielddef::checker {

class EditorColumns {
public:
    // `bytes`: the line as read; `line`: its text as the reader converted
    // it. A line that is well-formed UTF-8 with a letter beyond ASCII counts
    // code points (a byte-order mark, which an editor hides, not among
    // them); any other line the characters of the code page.
    EditorColumns(std::string_view bytes, std::u16string_view line) noexcept;

    // The column of the unit at 1-based `column` of the converted line.
    [[nodiscard]] std::size_t ofUnit(std::size_t column) const;
    // The column of the byte at 1-based `column` of the line's bytes.
    [[nodiscard]] std::size_t ofByte(std::size_t column) const;

private:
    std::string_view bytes_;
    std::u16string_view line_;
    bool utf8_ = false;
};

} // namespace fielddef::checker
