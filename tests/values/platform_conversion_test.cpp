// Conversions that the system's OLE Automation makes (the native build has
// no stand-in for them, so their values are checked in the Windows build).
#include "value_samples.h"

#include <gtest/gtest.h>

#include <limits>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::uint8_t minus = platform::negativeDecimal;

// A decimal with a scale beyond 28, which the conversions to numbers refuse.
const Sample invalidDecimal = decimal(40, 0, 0, 15);

TEST(PlatformConversion, CurrencyAndDecimalTextsAreNeutral)
{
    const ConversionRow rows[] = {
        {"1.5", currency(15000), text(u"1.5")},
        {"negative with four places", currency(-123456789), text(u"-12345.6789")},
        {"no thousands separators", currency(1234567890000), text(u"123456789")},
        {"largest", currency(std::numeric_limits<std::int64_t>::max()), text(u"922337203685477.5807")},
        {"decimal", decimal(2, minus, 0, 12345), text(u"-123.45")},
    };
    expectConversions(rows);
}

TEST(PlatformConversion, TextToCurrencyAndDecimal)
{
    const ConversionRow rows[] = {
        {"1.5", text(u"1.5"), currency(15000)},
        {"thousands separators are read", text(u"1,234.5"), currency(12345000)},
        {"not a number gives 0", text(u"abc"), currency(0)},
        {"ANSI text", ansiText("2.25"), currency(22500)},
        {"decimal", text(u"-123.45"), decimal(2, minus, 0, 12345)},
        {"not a number gives zero", text(u"abc"), decimal(0, 0, 0, 0)},
    };
    expectConversions(rows);
}

TEST(PlatformConversion, NumberToDecimal)
{
    const ConversionRow rows[] = {
        {"2.5", number(2.5), decimal(1, 0, 0, 25)},
        {"-0.1", number(-0.1), decimal(1, minus, 0, 1)},
        {"too large for a decimal gives zero", number(1e30), decimal(0, 0, 0, 0)},
    };
    expectConversions(rows);
}

TEST(PlatformConversion, DecimalToNumbers)
{
    const ConversionRow rows[] = {
        {"to number", decimal(2, minus, 0, 12345), number(-123.45)},
        {"to currency", decimal(2, minus, 0, 12345), currency(-1234500)},
        // Wine rounds the integer part of a negative decimal to the nearest
        // integer, halves away from zero (-123.45 gives -123, not -124), so
        // these rows use halves, where it agrees with rounding down.
        {"integer part rounds toward negative infinity", decimal(1, minus, 0, 15), int32(-2)},
        {"-123.5", decimal(1, minus, 0, 1235), int64(-124)},
        {"1.5 to int32", decimal(1, 0, 0, 15), int32(1)},
        {"123.45", decimal(2, 0, 0, 12345), int32(123)},
        {"-1.5 to a day", decimal(1, minus, 0, 15), dateTime(FT_DATETIME, -2, -1)},
        {"int64 max fits", decimal(0, 0, 0, 0x7FFFFFFFFFFFFFFFu), int64(std::numeric_limits<std::int64_t>::max())},
        {"above int64 max gives 0", decimal(0, 0, 0, 0x8000000000000000u), int64(0)},
        {"above 64 bits gives 0", decimal(0, 0, 1, 0), int64(0)},
        {"a failed conversion to number is 0", invalidDecimal, number(0.0)},
        {"to currency", invalidDecimal, currency(0)},
        {"to int32", invalidDecimal, int32(0)},
    };
    expectConversions(rows);
}

TEST(PlatformConversion, DecimalsBeyondTheLargestScaleConvertToNothing)
{
    // A scale of 254 made the system's text conversion overrun its buffer;
    // none of them is passed on.
    for (const std::uint8_t scale : {29, 40, 254}) {
        SCOPED_TRACE(::testing::Message() << "scale " << int(scale));
        const Sample unscaled = decimal(scale, minus, 0x24877a88, 0xec1d435286707da6u);
        const ConversionRow rows[] = {
            {"to text", unscaled, text(u"")},
            {"to number", unscaled, number(0.0)},
            {"to currency", unscaled, currency(0)},
            {"to int64", unscaled, int64(0)},
        };
        expectConversions(rows);
    }
}

} // namespace
