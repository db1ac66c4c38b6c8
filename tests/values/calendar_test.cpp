/*
 * Turns day numbers into calendar dates and seconds into clock times and checks the results. Dates
 * are tested twice: a table pins single days around the known turning points, then a walk over 24
 * centuries compares each day with a successor worked out by nextDate. The walk takes its first
 * date from the function under test, so it relies on the table, which holds that same day. Clock
 * times have a table of their own, with negative values and values beyond one day.
 */
#include "values/calendar.h"

#include <gtest/gtest.h>

using namespace fielddef;

namespace {

struct DateRow {
    std::int32_t day;
    int year, month, dayOfMonth;
    const char* why;
};

TEST(DayToCalendarDate, KnownDays)
{
    // The numbers 2299159 and 2299160 are neighbours although their dates are 4 and 15 October
    // 1582: the ten dates between them do not exist, but no day number is skipped.
    const DateRow rows[] = {
        {2451544, 2000, 1, 1, "2000-01-01"},
        {2440587, 1970, 1, 1, "1970-01-01"},
        {2299160, 1582, 10, 15, "first Gregorian day"},
        {2299159, 1582, 10, 4, "last Julian day"},
        {1721423, 1, 1, 1, "first day of year 1"},
        {1721422, -1, 12, 31, "no year 0: the day before is in year -1"},
        {2451603, 2000, 2, 29, "2000 is a Gregorian leap year"},
        {2415079, 1900, 3, 1, "1900 is not"},
        {2305446, 1599, 12, 31, ""},
        {2488068, 2099, 12, 31, ""},
    };
    for (const DateRow& row : rows) {
        const CalendarDate date = dayToCalendarDate(row.day);
        EXPECT_EQ(date.year, row.year) << row.day << " " << row.why;
        EXPECT_EQ(date.month, row.month) << row.day << " " << row.why;
        EXPECT_EQ(date.day, row.dayOfMonth) << row.day << " " << row.why;
    }
}

// The two calendars differ in the century years: 1900 is a leap year by the Julian rule and not by
// the Gregorian one, while 2000 is one by both.
bool isLeap(int year, bool gregorian)
{
    if (!gregorian)
        return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Works by the calendar's rules alone, without day numbers, so that it cannot share an error with
// the function it checks.
CalendarDate nextDate(CalendarDate date)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only the length of February depends on this, so it does not matter that the last days of
    // October 1582 count as Julian here.
    const bool gregorian = date.year > 1582 || (date.year == 1582 && date.month > 10);
    // The switch must be handled before the ordinary step, which would answer 5 October.
    if (date.year == 1582 && date.month == 10 && date.day == 4)
        return {1582, 10, 15};
    int length = lengths[date.month - 1];
    if (date.month == 2 && isLeap(date.year, gregorian))
        length = 29;
    if (date.day < length)
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    // There is no step over the missing year 0: from year -1 this would give 0. The walk starts in
    // year 1 and does not get there.
    return {date.year + 1, 1, 1};
}

// Every day from year 1 to 2400 follows the one before, through the
// Julian leap years and the Gregorian switch: the stored reciprocals keep
// every result on its day.
TEST(DayToCalendarDate, EveryDayFollowsTheDayBefore)
{
    const std::int32_t first = 1721423; // 1 January of year 1
    const std::int32_t last = 2598006;  // 31 December 2400
    CalendarDate expected = dayToCalendarDate(first);
    for (std::int32_t day = first + 1; day <= last; ++day) {
        // The expected date advances from the expected date, not from the last result, so a wrong
        // result cannot pull the expectation along with it.
        expected = nextDate(expected);
        const CalendarDate date = dayToCalendarDate(day);
        // The first wrong day ends the test. One slip would otherwise be reported again for much
        // of the 876,583 steps.
        ASSERT_TRUE(date.year == expected.year && date.month == expected.month && date.day == expected.day)
            << "day " << day << " gives " << date.year << "-" << date.month << "-" << date.day << ", expected "
            << expected.year << "-" << expected.month << "-" << expected.day;
    }
    // Ending on this date shows that the successor rule and the span of day numbers agree on how
    // many days there are.
    EXPECT_EQ(expected.year, 2400);
    EXPECT_EQ(expected.month, 12);
    EXPECT_EQ(expected.day, 31);
}

TEST(SecondsToClock, SplitsSecondsSinceMidnight)
{
    // For 3723 the split is 1 * 3600 + 2 * 60 + 3. The negative -3723 gives the same parts, each
    // with a minus sign, because the division drops the fraction instead of rounding down.
    const struct {
        std::int32_t seconds;
        int hour, minute, second;
    } rows[] = {
        {0, 0, 0, 0},
        {3723, 1, 2, 3},
        {86399, 23, 59, 59},
        {90061, 25, 1, 1}, // hours are not reduced modulo 24
        {-1, 0, 0, -1},    // a missing time truncates toward zero
        {-3723, -1, -2, -3},
    };
    for (const auto& row : rows) {
        const ClockTime time = secondsToClock(row.seconds);
        EXPECT_EQ(time.hour, row.hour) << row.seconds;
        EXPECT_EQ(time.minute, row.minute) << row.seconds;
        EXPECT_EQ(time.second, row.second) << row.seconds;
    }
}

} // namespace
