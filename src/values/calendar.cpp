#include "values/calendar.h"

#include <cmath>

namespace fielddef {
namespace {

// Julian days of the first Gregorian day (15 October 1582) and of
// 31 December of year -1, the day before 1 January of year 1.
constexpr double firstGregorianDay = 2299161;
constexpr double lastDayBeforeYearOne = 1721423;

// The divisions of the classic algorithm are multiplications by these
// stored reciprocals, the factors the driver's dates have always come from.
constexpr double perGregorianCentury = 2.7379070069885075e-05; // 1 / 36524.25
constexpr double perJulianYear = 0.0027378507871321013;        // 1 / 365.25
constexpr double perMonthSpan = 0.03267963176590926;           // 1 / 30.6001

} // namespace

CalendarDate dayToCalendarDate(std::int32_t day) noexcept
{
    const double julian = double(day) + 1;
    double a = julian;
    if (julian >= firstGregorianDay) {
        const double centuries = std::trunc((julian - 1867216.25) * perGregorianCentury);
        a = julian + 1 + centuries - std::trunc(centuries / 4);
    }
    // Before year 1 the count skips the year 0 that the algorithm assumes.
    const double b = a > lastDayBeforeYearOne ? a + 1524 : a + 1158;
    const double c = std::trunc((b - 122.1) * perJulianYear);
    const double d = std::trunc(c * 365.25);
    const double e = std::trunc((b - d) * perMonthSpan);

    CalendarDate date;
    date.day = int(b - d - std::trunc(e * 30.6001));
    date.month = int(e < 13.5 ? e - 1 : e - 13);
    date.year = int(date.month > 2.5 ? c - 4716 : c - 4715);
    return date;
}

ClockTime secondsToClock(std::int32_t seconds) noexcept
{
    ClockTime time;
    time.hour = seconds / 60 / 60;
    time.minute = seconds / 60 % 60;
    time.second = seconds % 60;
    return time;
}

} // namespace fielddef
