#pragma once
// Numbers written and read as the system's C runtime (msvcrt.dll) writes
// and reads them: a host reading the same value with its own runtime must
// see the same text. The runtime's locale is its "C" locale unless the
// process changes it, so the decimal point is a full stop.
#include <cstddef>
#include <cstdint>
#include <span>

namespace fielddef::platform {

// "%.2f" of a finite number: fixed notation, two decimals, the exact binary
// value rounded half away from zero (0.125 gives "0.13"; 2.675, stored just
// below its half, gives "2.67"); a negative number keeps its sign even when
// it rounds to zero ("-0.00"). Writes the text with its terminator and
// gives its length in units; 0 when it does not fit, and then nothing in
// `text` is of use.
std::size_t formatTwoDecimals(double number, std::span<char16_t> text) noexcept;

// strtod: leading blanks of the C locale (space, TAB to CR), a sign, digits
// with at most one full stop, an exponent after e, E, d or D (without its
// digits it is no part of the number); no "inf", "nan" or hexadecimal
// forms. The double nearest the decimal value, infinity beyond the largest,
// 0 below the smallest, 0 when no digit starts the text.
[[nodiscard]] double readNumber(const char* text) noexcept;

// _wcstoi64 in base 10: leading white space (every Unicode space the
// runtime knows), a sign, the digits up to the first other unit, in any of
// the scripts whose decimal digits the runtime reads (fullwidth,
// Arabic-Indic, Devanagari, Thai, ...); 0 without digits, the nearest
// extreme on overflow.
[[nodiscard]] std::int64_t readInteger(const char16_t* text) noexcept;

} // namespace fielddef::platform
