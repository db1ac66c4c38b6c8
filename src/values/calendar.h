#pragma once
// The calendar routines behind dates and times written as text.
#include "platform/date_format.h"

#include <cstdint>

namespace fielddef {

using CalendarDate = platform::CalendarDate;
using ClockTime = platform::ClockTime;

// The date of a DateTimeValue day (Julian Day Number minus one): Gregorian
// from 15 October 1582 on, Julian before, and no year 0.
[[nodiscard]] CalendarDate dayToCalendarDate(std::int32_t day) noexcept;
// Hour, minute and second of a count of seconds since midnight; the hours
// are not reduced modulo 24 and the millisecond is left 0.
[[nodiscard]] ClockTime secondsToClock(std::int32_t seconds) noexcept;

} // namespace fielddef
