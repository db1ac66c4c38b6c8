/*
 * Checks conversions into double from integers, booleans, dates, currency and text. Most of the
 * tables' weight lies on text, where they fix which characters belong to a number, where reading
 * stops and how the result is rounded.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

TEST(NumberConverter, IntegersKeepTheirValue)
{
    // Doubles hold 53 significant bits, so uint64 max cannot be kept exactly and rounds up to
    // 2^64, written here as 1.8446744073709552e19. The uint32 maximum and int64 min, a power of
    // two, are exact.
    const ConversionRow rows[] = {
        {"int8", int8(-5), number(-5.0)},
        {"uint32 max", uint32(0xFFFFFFFFu), number(4294967295.0)},
        {"raw32 is a signed word", raw32(0xFFFFFFFFu), number(-1.0)},
        {"int64 min", int64(std::numeric_limits<std::int64_t>::min()), number(-9223372036854775808.0)},
        {"uint64 max", uint64(std::numeric_limits<std::uint64_t>::max()), number(1.8446744073709552e19)},
        {"true stored as -1", boolean(0xFFFF), number(-1.0)},
        {"true stored as 1", boolean(1), number(1.0)},
        {"day of a date", dateTime(FT_DATE, 2451544, -1), number(2451544.0)},
        {"day of a date-time", dateTime(FT_DATETIME, 2451544, 3723), number(2451544.0)},
        {"second of a time", dateTime(FT_TIME, -1, 3723), number(3723.0)},
    };
    expectConversions(rows);
}

TEST(NumberConverter, CurrencyIsMultipliedByOneTenThousandth)
{
    // The long literal names the exact double that the multiplication yields; shortening it to
    // 0.0003 would name its neighbour.
    const ConversionRow rows[] = {
        {"1.5", currency(15000), number(1.5)},
        // 3 x 0.0001 and 3 / 10000 differ in the last bit: the product is meant.
        {"0.0003", currency(3), number(0.00030000000000000003)},
        {"-0.0001", currency(-1), number(-0.0001)},
    };
    expectConversions(rows);
}

TEST(NumberConverter, TextIsReadWithAFullStop)
{
    // Reading stops at the first character that cannot continue the number and keeps what came
    // before: "1,5" gives 1 and " 2.5e3x" gives 2500.
    const ConversionRow rows[] = {
        {"1234.5", text(u"1234.5"), number(1234.5)},
        {"not a number", text(u"abc"), number(0.0)},
        {"a comma ends the number", text(u"1,5"), number(1.0)},
        {"exponent and trailing text", text(u" 2.5e3x"), number(2500.0)},
        {"memo", text(u"-0.25", FT_MEMO), number(-0.25)},
        {"ANSI text", ansiText("3.25"), number(3.25)},
    };
    expectConversions(rows);
}

TEST(NumberConverter, TextIsReadInDecimalFormsOnly)
{
    // As the system's C runtime reads it: blanks, a sign, digits with one
    // point, an exponent after e or d; the rest of the text is ignored.
    const std::string tieThenMore =
        "1.00000000000000011102230246251565404236316680908203125" + std::string(900, '0') + "1";
    // tieThenMore begins with exactly 1 + 2^-53, halfway between 1 and the next double. Alone it
    // would round to the even neighbour, 1; the final digit after 900 zeros lifts it above the
    // tie, so the result is the next double. A reader that drops late digits fails this row.
    const ConversionRow rows[] = {
        {"inf", text(u"inf"), number(0.0)},
        {"-infinity", text(u"-infinity"), number(0.0)},
        {"nan", text(u"nan"), number(0.0)},
        {"hexadecimal with a binary exponent", text(u"0x1p4"), number(0.0)},
        {"hexadecimal", text(u"-0x10"), number(-0.0)},
        {"1e5", text(u"1e5"), number(100000.0)},
        {"an exponent after d", text(u"1d2"), number(100.0)},
        {"an exponent after D", text(u"2.5D-1"), number(0.25)},
        {"a leading blank", text(u" 12.5"), number(12.5)},
        {"blanks of the C locale", text(u"\t\n\v\f\r7"), number(7.0)},
        {"a no-break space is no blank", text(u"\u00A08"), number(0.0)},
        {"a comma is no point", text(u"12,5"), number(12.0)},
        {"empty", text(u""), number(0.0)},
        {"a sign alone", text(u"-"), number(0.0)},
        {"a point alone", text(u"."), number(0.0)},
        {"a point and digits", text(u"-.5"), number(-0.5)},
        {"negative zero", text(u"-0"), number(-0.0)},
        {"an exponent without digits", text(u"1e"), number(1.0)},
        {"an exponent with a sign and no digits", text(u"1e+"), number(1.0)},
        {"a blank inside the exponent", text(u"1e 5"), number(1.0)},
        {"beyond the largest", text(u"1e400"), number(INFINITY)},
        {"beyond the largest, negative", text(u"-1e400"), number(-INFINITY)},
        {"below the smallest", text(u"1e-400"), number(0.0)},
        {"below the smallest, negative", text(u"-1e-400"), number(-0.0)},
        {"the smallest", text(u"4.9e-324"), number(std::numeric_limits<double>::denorm_min())},
        {"a huge exponent", text(u"1e5000000000"), number(INFINITY)},
        {"a tie goes to the even neighbour", text(u"9007199254740993"), number(9007199254740992.0)},
        {"every digit counts", ansiText(tieThenMore), number(1.0000000000000002)},
    };
    // Hexadecimal text yields just its leading zero, as reading ends at the x, and "-0x10" keeps
    // the minus. An exponent lacking digits is dropped, so "1e+" is 1. The no-break space ends
    // reading here, although the integer conversion skips it.
    expectConversions(rows);
}

} // namespace
