#pragma once
// UTF-8, the output of every tool on every system and its input on POSIX.
#include <string>
#include <string_view>

namespace fielddef::toolkit {

// Unpaired surrogates become U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view text);
// Malformed sequences become U+FFFD.
[[nodiscard]] std::u16string fromUtf8(std::string_view text);

// Where the first sequence of more than one byte begins; npos when the text
// has none, or is not well-formed UTF-8 (overlong forms, surrogates and
// stray continuation bytes included).
[[nodiscard]] std::size_t firstMultibyteSequence(std::string_view text);

// The code points of well-formed UTF-8: the bytes that begin a sequence.
[[nodiscard]] std::size_t codePoints(std::string_view utf8) noexcept;

} // namespace fielddef::toolkit
