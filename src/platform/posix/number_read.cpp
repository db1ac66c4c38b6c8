// Stand-in for the runtime's strtod and _wcstoi64. The C library here
// reads other forms as numbers ("inf", "nan", hexadecimal; no exponent
// after d) and knows other blanks and digits in wide text, so the texts are
// read here by the runtime's rules; only the nearest double of the decimal
// found is the C library's, which rounds it as the runtime does.
#include "platform/number_text.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace fielddef::platform {
namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// Enough significant digits to find the nearest double of any decimal; a
// digit 1 after them stands for the non-zero digits dropped.
constexpr std::size_t digitsKept = 800;
// Beyond this power of ten every kept number is infinite or zero.
constexpr long exponentBound = 100000;

// The digits of a decimal as an integer times a power of ten, the form in
// which the C library's reading of it needs no decimal point (whose
// character is the C library's locale's).
class DecimalDigits {
public:
    void add(char digit, bool afterPoint)
    {
        if (kept_ == 0 && digit == '0') { // a leading zero
            exponent_ -= afterPoint ? 1 : 0;
        } else if (kept_ < digitsKept) {
            digits_[1 + kept_++] = digit;
            exponent_ -= afterPoint ? 1 : 0;
        } else {
            dropped_ = dropped_ || digit != '0';
            exponent_ += afterPoint ? 0 : 1;
        }
    }
    void scale(long powerOfTen) { exponent_ += powerOfTen; }

    double value(bool negative)
    {
        if (kept_ == 0)
            return negative ? -0.0 : 0.0;
        std::size_t used = 1 + kept_;
        digits_[0] = negative ? '-' : '+';
        if (dropped_) {
            digits_[used++] = '1';
            --exponent_;
        }
        const long exponent = exponent_ < -exponentBound ? -exponentBound
                              : exponent_ > exponentBound ? exponentBound
                                                          : exponent_;
        digits_[used++] = 'e';
        used = std::size_t(std::to_chars(digits_ + used, digits_ + sizeof digits_ - 1, exponent).ptr - digits_);
        digits_[used] = '\0';
        return std::strtod(digits_, nullptr);
    }

private:
    char digits_[1 + digitsKept + 1 + 1 + 24 + 1] = {}; // sign, digits, dropped, 'e', exponent, NUL
    std::size_t kept_ = 0;
    long exponent_ = 0; // of the last digit kept
    bool dropped_ = false;
};

// The power of ten after an exponent mark; nothing is read without digits.
long readExponent(const char* text)
{
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long value = 0;
    for (; isDigit(*text); ++text)
        if (value < exponentBound)
            value = value * 10 + (*text - '0');
    return negative ? -value : value;
}

// Units that iswspace calls white space.
bool isWideSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The zeros of the runs of ten decimal digits that the runtime reads:
// ASCII, Arabic-Indic, Extended Arabic-Indic, Devanagari, Bengali,
// Gurmukhi, Gujarati, Oriya, Telugu, Kannada, Malayalam, Thai, Lao,
// Tibetan, Myanmar, Khmer, Mongolian, fullwidth.
constexpr char16_t digitZeros[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0C66,
                                   0x0CE6, 0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};

int digitValue(char16_t c)
{
    for (const char16_t zero : digitZeros)
        if (c >= zero && c < zero + 10)
            return c - zero;
    return -1;
}

} // namespace

double readNumber(const char* text) noexcept
{
    while (isBlank(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    DecimalDigits number;
    bool anyDigit = false;
    for (; isDigit(*text); ++text, anyDigit = true)
        number.add(*text, false);
    if (*text == '.')
        for (++text; isDigit(*text); ++text, anyDigit = true)
            number.add(*text, true);
    if (!anyDigit)
        return 0.0;
    if (isExponentMark(*text))
        number.scale(readExponent(text + 1));
    return number.value(negative);
}

std::int64_t readInteger(const char16_t* text) noexcept
{
    constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
    while (isWideSpace(*text))
        ++text;
    const bool negative = *text == u'-';
    if (*text == u'-' || *text == u'+')
        ++text;
    // Accumulated as a negative number, whose range holds the most negative value.
    std::int64_t value = 0;
    for (int digit = digitValue(*text); digit >= 0; digit = digitValue(*++text)) {
        if (value < (int64Min + digit) / 10)
            return negative ? int64Min : int64Max;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    return value == int64Min ? int64Max : -value;
}

} // namespace fielddef::platform
