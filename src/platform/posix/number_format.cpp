// Stand-in for the runtime's "%.2f". The C library here rounds a half to
// even (0.125 gives "0.12"), so it is asked for every decimal place the
// double has, which it prints without rounding, and the cut to two places
// is made here, a half away from zero.
#include "platform/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace fielddef::platform {
namespace {

constexpr int placesKept = 2;
constexpr int doubleDigits = 53; // binary digits of a double's significand

// A double's binary fraction ends at its lowest set bit, and 2^-k has k
// decimal places: this many places write the magnitude exactly.
int exactPlaces(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto significand = std::uint64_t(std::ldexp(fraction, doubleDigits));
    if (significand == 0)
        return 0;
    const int lowestBit = exponent - doubleDigits + std::countr_zero(significand);
    return lowestBit < 0 ? -lowestBit : 0;
}

// The largest double has 309 whole digits, the smallest 1074 places.
constexpr std::size_t expansionRoom = 309 + 1 + 1074 + 1;

} // namespace

std::size_t formatTwoDecimals(double number, std::span<char16_t> text) noexcept
{
    if (!std::isfinite(number))
        return 0;
    const double magnitude = std::fabs(number);
    const int places = std::max(exactPlaces(magnitude), placesKept + 1);
    char expansion[expansionRoom];
    const int length = std::snprintf(expansion, sizeof expansion, "%.*f", places, magnitude);
    if (length <= places || std::size_t(length) >= sizeof expansion)
        return 0;

    // The whole digits and the two places kept, without the decimal point
    // (whatever the C library's locale makes it); the first place dropped
    // decides, 5 and above being at least a half.
    const std::size_t wholeDigits = std::size_t(length - places - 1);
    char digits[expansionRoom + 1];
    std::size_t count = 0;
    digits[count++] = '0'; // room for a carry out of the first digit
    for (std::size_t i = 0; i < wholeDigits + 1 + placesKept; ++i)
        if (i != wholeDigits)
            digits[count++] = expansion[i];
    if (expansion[wholeDigits + 1 + placesKept] >= '5') {
        std::size_t at = count;
        while (digits[--at] == '9')
            digits[at] = '0';
        ++digits[at];
    }
    const std::size_t first = digits[0] == '0' ? 1 : 0;

    const bool negative = std::signbit(number);
    const std::size_t written = (negative ? 1 : 0) + (count - first) + 1;
    if (written + 1 > text.size())
        return 0;
    std::size_t out = 0;
    if (negative)
        text[out++] = u'-';
    for (std::size_t i = first; i < count; ++i) {
        if (i == count - placesKept)
            text[out++] = u'.';
        text[out++] = char16_t(digits[i]);
    }
    text[out] = u'\0';
    return out;
}

} // namespace fielddef::platform
