#include "value_samples.h"

#include <gtest/gtest.h>

#include <limits>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

TEST(NumberConverter, IntegersKeepTheirValue)
{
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

} // namespace
