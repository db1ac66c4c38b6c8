#pragma once
// Dates and times written in the user's default locale (GetDateFormatW and
// GetTimeFormatW with locale 0x400, no flags and the locale's default
// formats: the short date, the long time).
#include <cstddef>
#include <span>

namespace fielddef::platform {

struct CalendarDate {
    int year = 0; // negative before year 1; there is no year 0
    int month = 0;
    int day = 0;
};

struct ClockTime {
    int hour = 0; // not reduced modulo 24
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Writes the text with its terminator and gives its length in units; 0
// when the value cannot be formatted or the text does not fit, and then
// nothing in `text` is of use.
std::size_t formatDate(const CalendarDate& date, std::span<char16_t> text) noexcept;
std::size_t formatTime(const ClockTime& time, std::span<char16_t> text) noexcept;

} // namespace fielddef::platform
