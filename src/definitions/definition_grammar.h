#pragma once
// The characters and limits of a field definition line, in one place: the
// reader judges lines by them, and every tool that writes a line, or tells
// a user why one was read as it was, asks them here instead of restating
// them.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace fielddef {

// Cuts a line into its columns.
inline constexpr char16_t columnSeparator = u'\t';
// Text from the first one on a line is a comment.
inline constexpr char16_t commentStart = u';';
// Ends a line; text mode gives a CR LF pair as one.
inline constexpr char16_t lineFeed = u'\n';
// Ends a file read in text mode, wherever it stands.
inline constexpr unsigned char endOfFileByte = 0x1A;

// The reader keeps this many bytes of a line and stops reading the file
// after a longer one.
inline constexpr std::size_t maxDefinitionLineBytes = 1023;

// A string field's length is in bytes: its characters in UTF-16 and a
// terminator.
[[nodiscard]] constexpr std::int32_t stringByteLength(std::int32_t characters) noexcept { return 2 * characters + 2; }
[[nodiscard]] constexpr std::int32_t stringCharacters(std::int32_t byteLength) noexcept { return (byteLength - 2) / 2; }
// The largest count of characters whose byte length still fits a signed
// 32-bit value.
inline constexpr std::int32_t maxStringCharacters = stringCharacters(std::numeric_limits<std::int32_t>::max());

// The characters that end a column's text where they stand: the next
// column, the next line or the end of the file begins there.
[[nodiscard]] constexpr bool cutsColumn(char16_t c) noexcept
{
    return c == columnSeparator || c == lineFeed || c == endOfFileByte;
}

} // namespace fielddef
