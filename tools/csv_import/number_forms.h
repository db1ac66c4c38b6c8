#pragma once
// Numbers as spreadsheets and reports write them: with a decimal point or
// a decimal comma, thousands separators, a currency sign or code before or
// after the amount, parentheses for a negative amount, a percent sign.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

enum class DecimalMark { Point, Comma };

// What a cell says when read as a number with one decimal mark.
struct NumberForm {
    bool whole = true;         // no fraction digits and no exponent
    bool grouped = false;      // thousands separators
    bool negative = false;
    bool parentheses = false;  // (12.00) for -12.00
    bool percent = false;
    bool leadingZero = false;  // 08123, -007: a number would lose the zero
    bool markWritten = false;  // a decimal mark or a thousands separator, which the other mark would read otherwise
    std::u16string_view currency; // the sign or code as written, empty when none
    // A whole number's value without its sign; digits beyond 19 are counted only.
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
};

// The cell read as a number with `mark`, or nothing when it is none.
// With a decimal point, "," separates thousands; with a decimal comma,
// "." or a space (also U+00A0, U+202F) does; groups are of three digits.
[[nodiscard]] std::optional<NumberForm> numberForm(std::u16string_view cell, DecimalMark mark);

// The number in the form the driver reads (the C library's, with a point):
// the digits as written, "-" for a sign or parentheses, "." for the
// decimal mark, no separators, currency or percent sign; a percentage is
// divided by 100 (15% gives 0.15). The cell must be what numberForm reads.
[[nodiscard]] std::u16string numberInDriverForm(std::u16string_view cell, DecimalMark mark);

} // namespace fielddef::tool
