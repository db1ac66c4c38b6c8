/*
 * Converts between currency, decimal, text and double values through the OLE Automation Var
 * functions. Decimals pass through native on the way in and ours on the way out, and text results
 * end in takeText, which copies them to the caller's buffer and frees the system's string. A
 * refused scale or a failed conversion comes back as length 0 or an empty optional.
 */
#include "platform/automation.h"

#include <windows.h>
#include <oleauto.h>

#include <cstddef>
#include <cstring>

namespace fielddef::platform {
namespace {

// Values cross to the host in this layout, so it must be the system's.
static_assert(sizeof(DECIMAL) == sizeof(Decimal));
static_assert(offsetof(DECIMAL, scale) == offsetof(Decimal, scale));
static_assert(offsetof(DECIMAL, sign) == offsetof(Decimal, sign));
static_assert(offsetof(DECIMAL, Hi32) == offsetof(Decimal, high));
static_assert(offsetof(DECIMAL, Lo64) == offsetof(Decimal, low));

// Shared by the text conversions in both directions, so text is written and read under the same
// locale.
constexpr LCID neutralLocale = 0;

std::optional<DECIMAL> native(const Decimal& decimal)
{
    // Checked before any Var call: the callers then return their failure value without handing the
    // system this scale.
    if (decimal.scale > maxDecimalScale)
        return std::nullopt;
    DECIMAL converted{};
    converted.wReserved = decimal.reserved;
    converted.scale = decimal.scale;
    converted.sign = decimal.sign;
    // The number is the 96-bit integer made of Hi32 and Lo64, divided by ten to the power of
    // scale: 12.34 is Lo64 1234 with scale 2.
    converted.Hi32 = decimal.high;
    converted.Lo64 = decimal.low;
    return converted;
}

Decimal ours(const DECIMAL& decimal)
{
    Decimal converted;
    converted.reserved = decimal.wReserved;
    converted.scale = decimal.scale;
    converted.sign = decimal.sign;
    converted.high = decimal.Hi32;
    converted.low = decimal.Lo64;
    return converted;
}

CY currencyOf(std::int64_t value)
{
    // A CY counts ten-thousandths: 15000 stands for 1.5.
    CY currency;
    currency.int64 = value;
    return currency;
}

OLECHAR* oleText(const char16_t* text)
{
    // The conversions do not write to their input; the headers lack the const.
    return const_cast<OLECHAR*>(reinterpret_cast<const OLECHAR*>(text));
}

// Copies a converted text, cut to fit, and frees it.
std::size_t takeText(HRESULT result, BSTR converted, std::span<char16_t> text)
{
    std::size_t length = 0;
    // The empty test also protects size() - 1 below, which would wrap around to a huge number.
    if (SUCCEEDED(result) && converted && !text.empty()) {
        length = SysStringLen(converted);
        // One unit is kept for the terminator: "123.45" into 5 units gives length 4 and the text
        // "123.".
        if (length > text.size() - 1)
            length = text.size() - 1;
        std::memcpy(text.data(), converted, length * sizeof(char16_t));
        text[length] = 0;
    }
    // Reached on success and failure alike; SysFreeString accepts null, so a failed conversion
    // needs no case of its own.
    SysFreeString(converted);
    return length;
}

} // namespace

std::size_t currencyToText(std::int64_t currency, std::span<char16_t> text) noexcept
{
    BSTR converted = nullptr;
    const HRESULT result = VarBstrFromCy(currencyOf(currency), neutralLocale, 0, &converted);
    return takeText(result, converted, text);
}

std::size_t decimalToText(const Decimal& decimal, std::span<char16_t> text) noexcept
{
    std::optional<DECIMAL> value = native(decimal);
    if (!value)
        return 0;
    BSTR converted = nullptr;
    const HRESULT result = VarBstrFromDec(&*value, neutralLocale, 0, &converted);
    return takeText(result, converted, text);
}

std::optional<std::int64_t> textToCurrency(const char16_t* text) noexcept
{
    CY currency;
    if (FAILED(VarCyFromStr(oleText(text), neutralLocale, 0, &currency)))
        return std::nullopt;
    return currency.int64;
}

std::optional<std::int64_t> decimalToCurrency(const Decimal& decimal) noexcept
{
    std::optional<DECIMAL> value = native(decimal);
    CY currency;
    // The test of value comes first so that an empty optional is not dereferenced; a decimal too
    // large for a currency fails in the call.
    if (!value || FAILED(VarCyFromDec(&*value, &currency)))
        return std::nullopt;
    return currency.int64;
}

std::optional<Decimal> textToDecimal(const char16_t* text) noexcept
{
    DECIMAL value{};
    if (FAILED(VarDecFromStr(oleText(text), neutralLocale, 0, &value)))
        return std::nullopt;
    return ours(value);
}

std::optional<Decimal> doubleToDecimal(double number) noexcept
{
    DECIMAL value{};
    if (FAILED(VarDecFromR8(number, &value)))
        return std::nullopt;
    return ours(value);
}

std::optional<double> decimalToDouble(const Decimal& decimal) noexcept
{
    std::optional<DECIMAL> value = native(decimal);
    double number;
    if (!value || FAILED(VarR8FromDec(&*value, &number)))
        return std::nullopt;
    return number;
}

std::optional<Decimal> decimalIntegerPart(const Decimal& decimal) noexcept
{
    std::optional<DECIMAL> value = native(decimal);
    DECIMAL integer{};
    // VarDecInt rounds down, not toward zero: 2.5 gives 2 and -2.5 gives -3.
    if (!value || FAILED(VarDecInt(&*value, &integer)))
        return std::nullopt;
    return ours(integer);
}

} // namespace fielddef::platform
