#pragma once
// Small text helpers of the checker's own.
#include "constant_text.h"

#include "foundation/wstring.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fielddef::checker {

// Decimal digits of a count, a size or a line number, as the reports show them.
[[nodiscard]] inline std::u16string decimalText(std::uint32_t value) { return std::u16string(UnsignedToText(value, 10)); }
[[nodiscard]] inline std::u16string decimalText(std::int32_t value) { return std::u16string(NumberToText(value, 10)); }
// A line's length in bytes, which may pass 4 GiB.
[[nodiscard]] inline std::u16string decimalText(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Lower case for A to Z only: keywords and truth values are ASCII.
[[nodiscard]] inline std::u16string asciiLowerCase(std::u16string s)
{
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return s;
}

// A text in quotes, as messages name one: 'currency'. Appended piece by
// piece, which also spares GCC 12's false -Wrestrict on u"'" + text (its bug 105329).
[[nodiscard]] inline std::u16string quoted(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + 2);
    return out.append(1, u'\'').append(text).append(1, u'\'');
}

// A character in quotes, as messages name one: ';'.
[[nodiscard]] inline std::u16string quotedCharacter(char16_t c) { return {u'\'', c, u'\''}; }

// A byte in hexadecimal, as messages name one: 0x and two digits.
[[nodiscard]] inline std::u16string byteText(unsigned char byte)
{
    return {u'0', u'x', char16_t(hexDigit(byte >> 4u)), char16_t(hexDigit(byte))};
}

// Text for a terminal or a one-line record: TABs and other control
// characters written as <TAB>, <CR>, <0x1B>, so that a CR cannot move the
// cursor and a line stays one line.
[[nodiscard]] inline std::u16string withVisibleControls(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\t') {
            out += u"<TAB>";
        } else if (c == u'\r') {
            out += u"<CR>";
        } else if (c == u'\n') {
            out += u"<LF>";
        } else if (c < 0x20 || c == 0x7F) {
            out += u'<' + byteText(static_cast<unsigned char>(c)) + u'>';
        } else {
            out += c;
        }
    }
    return out;
}

// The 1-based column at which `part`, a view into `line`, begins; 1 when it
// is not inside the line.
[[nodiscard]] inline std::size_t columnIn(std::u16string_view line, std::u16string_view part)
{
    const std::less_equal<const char16_t*> notAfter;
    if (part.data() && notAfter(line.data(), part.data()) && notAfter(part.data(), line.data() + line.size()))
        return std::size_t(part.data() - line.data()) + 1;
    return 1;
}

} // namespace fielddef::checker
