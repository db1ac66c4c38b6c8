/*
 * Checks conversions into date, time and date-time samples, both from each other and from numbers.
 * One three-field layout serves all three types, with -1 standing for an absent day or second, so
 * the tables mainly pin which fields survive and which are reset.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// The default second of -1 means that no time is present, which differs from 0, midnight.
Sample date(std::int32_t day, std::int32_t second = -1, std::int32_t nanosecond = 0)
{
    return dateTime(FT_DATE, day, second, nanosecond);
}
Sample time(std::int32_t day, std::int32_t second, std::int32_t nanosecond = 0)
{
    return dateTime(FT_TIME, day, second, nanosecond);
}
Sample stamp(std::int32_t day, std::int32_t second, std::int32_t nanosecond = 0)
{
    return dateTime(FT_DATETIME, day, second, nanosecond);
}

TEST(DateTimeConverter, BetweenDatesAndTimes)
{
    // A date turned into a time yields second 0, yet turned into a date-time it keeps second -1.
    // Narrowing resets the dropped part: stamp(5, 3723, 7) as a date loses both second and
    // nanosecond.
    const ConversionRow rows[] = {
        {"date-time to time", stamp(2451544, 3723), time(-1, 3723)},
        {"date-time to date", stamp(2451544, 3723), date(2451544, -1)},
        {"the nanoseconds stay with the time", stamp(5, 3723, 7), time(-1, 3723, 7)},
        {"and leave with the date", stamp(5, 3723, 7), date(5, -1, 0)},
        {"a date is midnight", date(5), time(-1, 0)},
        {"date to date-time", date(5), stamp(5, -1)},
        {"time to date-time", time(-1, 3723, 500), stamp(-1, 3723, 500)},
        {"a time has no date", time(-1, 3723, 500), date(-1, -1, 0)},
        // Copied whole, also a word the type does not use.
        {"time keeps a day it carries", time(9, 3723), stamp(9, 3723)},
    };
    expectConversions(rows);
}

TEST(DateTimeConverter, NumbersGiveTheDayOrTheSecond)
{
    // The target type picks the field: dates and date-times take the number as the day, times as
    // the second. Currency is first divided by 10000, so -19999 gives -1, the same day value that
    // marks a missing date.
    const ConversionRow rows[] = {
        {"int32 to date-time", int32(2451544), stamp(2451544, -1)},
        {"int32 to date", int32(2451544), date(2451544)},
        {"int32 to time", int32(3723), time(-1, 3723)},
        {"uint8", uint8(200), stamp(200, -1)},
        {"number truncated toward zero", number(-2.7), stamp(-2, -1)},
        {"number to time", number(59.9), time(-1, 59)},
        {"currency in whole units", currency(15000), stamp(1, -1)},
        {"currency truncated toward zero", currency(-19999), date(-1)},
        {"int64 by its low 32 bits", int64(0x100000005), stamp(5, -1)},
        {"uint64 by its low 32 bits", uint64(0xFFFFFFFF00000007u), time(-1, 7)},
    };
    expectConversions(rows);
}

} // namespace
