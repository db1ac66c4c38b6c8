/*
 * Checks how integers, booleans, dates, times and floating-point numbers become currency, a signed
 * 64-bit count of ten-thousandths. Each test pairs source samples with expected results in a table
 * that expectConversions works through.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Expected for a number that has no 64-bit result, NaN included, so this value alone does not
// prove that the source was in range.
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyConverter, WholeNumbersAreScaled)
{
    // A boolean is scaled from its stored signed 16-bit word, so 0xFFFF counts as -1 and gives
    // -10000.
    const ConversionRow rows[] = {
        {"int32 -3", int32(-3), currency(-30000)},
        {"uint32 max", uint32(0xFFFFFFFFu), currency(42949672950000)},
        {"true stored as -1 is -1", boolean(0xFFFF), currency(-10000)},
        {"true stored as 1", boolean(1), currency(10000)},
        {"day of a date", dateTime(FT_DATE, 2451544, -1), currency(24515440000)},
        {"second of a time", dateTime(FT_TIME, -1, 3723), currency(37230000)},
        {"raw32 is a signed word", raw32(0xFFFFFFFEu), currency(-20000)},
        // 922337203685477581 x 10000 is 500 x 2^64 + 2000.
        {"an overflow wraps", int64(922337203685477581), currency(2000)},
        {"uint64 as its 64 bits", uint64(0xFFFFFFFFFFFFFFFFu), currency(-10000)},
    };
    expectConversions(rows);
}

TEST(CurrencyConverter, NumbersRoundHalvesUpward)
{
    // The results match floor(x * 10000 + 0.5): 2.5 ten-thousandths become 3, but -2.5 become -2.
    const ConversionRow rows[] = {
        {"2.5", number(2.5), currency(25000)},
        {"1.23456", number(1.23456), currency(12346)},
        {"1.23454", number(1.23454), currency(12345)},
        {"half of a ten-thousandth rounds up", number(2.5e-4), currency(3)},
        {"also below zero", number(-2.5e-4), currency(-2)},
        {"-1.5", number(-1.5), currency(-15000)},
        {"outside the 64-bit range", number(1e300), currency(int64Min)},
        {"not a number", number(std::nan("")), currency(int64Min)},
    };
    expectConversions(rows);
}

} // namespace
