/*
 * Checks conversions into decimal samples, whose arguments are scale, sign, high part and low 64
 * bits. Whole numbers get scale 0 and currency gets scale 4, with the sign held apart from the
 * magnitude.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

#include <limits>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::uint8_t minus = platform::negativeDecimal;

TEST(DecimalConverter, WholeNumbersAreSignAndMagnitude)
{
    // The magnitude is unsigned, so int64 min fits as 0x8000000000000000 although its positive
    // counterpart does not fit in int64. A missing day is no special case: its -1 converts like
    // any other number.
    const ConversionRow rows[] = {
        {"int8 -5", int8(-5), decimal(0, minus, 0, 5)},
        {"int32 7", int32(7), decimal(0, 0, 0, 7)},
        {"uint32 max", uint32(0xFFFFFFFFu), decimal(0, 0, 0, 4294967295u)},
        {"int64 min", int64(std::numeric_limits<std::int64_t>::min()), decimal(0, minus, 0, 0x8000000000000000u)},
        {"uint64 max", uint64(std::numeric_limits<std::uint64_t>::max()), decimal(0, 0, 0, 0xFFFFFFFFFFFFFFFFu)},
        {"true stored as -1", boolean(0xFFFF), decimal(0, minus, 0, 1)},
        {"day of a date", dateTime(FT_DATE, 2451544, -1), decimal(0, 0, 0, 2451544)},
        {"second of a time", dateTime(FT_TIME, -1, 3723), decimal(0, 0, 0, 3723)},
        {"a missing day", dateTime(FT_DATETIME, -1, 3723), decimal(0, minus, 0, 1)},
        {"raw32 is a signed word", raw32(0xFFFFFFFFu), decimal(0, minus, 0, 1)},
    };
    expectConversions(rows);
}

TEST(DecimalConverter, CurrencyKeepsItsFourPlaces)
{
    // The raw count becomes the magnitude without reduction: -1.5 stays 15000 at scale 4 rather
    // than 15 at scale 1.
    const ConversionRow rows[] = {
        {"-1.5", currency(-15000), decimal(4, minus, 0, 15000)},
        {"0.0001", currency(1), decimal(4, 0, 0, 1)},
        {"most negative", currency(std::numeric_limits<std::int64_t>::min()), decimal(4, minus, 0, 0x8000000000000000u)},
    };
    expectConversions(rows);
}

} // namespace
