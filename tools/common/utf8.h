#pragma once
// UTF-8, the output of every tool on every system and its input on POSIX.
#include <string>
#include <string_view>

namespace fielddef::toolkit {

// Unpaired surrogates become U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view text);
// Malformed sequences become U+FFFD.
[[nodiscard]] std::u16string fromUtf8(std::string_view text);

// The character whose UTF-8 sequence begins at `at` (U+FFFD when the
// sequence is malformed: overlong, a surrogate, cut short or stray), and
// the bytes it takes.
struct Utf8Sequence {
    char32_t character;
    std::size_t bytes;
    bool wellFormed;
};
[[nodiscard]] Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at);
// The character as one UTF-16 unit or a surrogate pair.
void appendUtf16(std::u16string& out, char32_t c);

// Where the first sequence of more than one byte begins; npos when the text
// has none, or is not well-formed UTF-8 (overlong forms, surrogates and
// stray continuation bytes included).
[[nodiscard]] std::size_t firstMultibyteSequence(std::string_view text);

// The code points of well-formed UTF-8: the bytes that begin a sequence.
[[nodiscard]] std::size_t codePoints(std::string_view utf8) noexcept;

} // namespace fielddef::toolkit
