#pragma once
// The OLE Automation conversions of currency and decimal values. Texts use
// locale identifier 0 and no flags, so they read and write the neutral
// form ("1.5", "-123.45") whatever the user's settings.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace fielddef::platform {

// The layout of an OLE Automation DECIMAL: a 96-bit magnitude scaled by a
// power of ten, with a separate sign.
struct Decimal {
    std::uint16_t reserved = 0; // where a VARIANT keeps its type number
    std::uint8_t scale = 0;     // 0 to 28 decimal places
    std::uint8_t sign = 0;      // negativeDecimal or 0
    std::uint32_t high = 0;     // bits 64 to 95 of the magnitude
    std::uint64_t low = 0;      // bits 0 to 63 of the magnitude
};
static_assert(sizeof(Decimal) == 16);

inline constexpr std::uint8_t negativeDecimal = 0x80;
// A larger scale makes no DECIMAL: every conversion of one fails, without
// reaching the system (whose text conversion overruns its buffer on one).
inline constexpr std::uint8_t maxDecimalScale = 28;

// VarBstrFromCy / VarBstrFromDec: writes the text, cut to fit `text` with
// its terminator, and gives its length in units; 0 when the conversion
// fails, and then nothing in `text` is of use.
std::size_t currencyToText(std::int64_t currency, std::span<char16_t> text) noexcept;
std::size_t decimalToText(const Decimal& decimal, std::span<char16_t> text) noexcept;

// VarCyFromStr, VarCyFromDec; nothing when the conversion fails.
[[nodiscard]] std::optional<std::int64_t> textToCurrency(const char16_t* text) noexcept;
[[nodiscard]] std::optional<std::int64_t> decimalToCurrency(const Decimal& decimal) noexcept;

// VarDecFromStr, VarDecFromR8, VarR8FromDec; nothing when they fail.
[[nodiscard]] std::optional<Decimal> textToDecimal(const char16_t* text) noexcept;
[[nodiscard]] std::optional<Decimal> doubleToDecimal(double number) noexcept;
[[nodiscard]] std::optional<double> decimalToDouble(const Decimal& decimal) noexcept;

// VarDecInt: the integer part, rounded toward negative infinity.
[[nodiscard]] std::optional<Decimal> decimalIntegerPart(const Decimal& decimal) noexcept;

} // namespace fielddef::platform
