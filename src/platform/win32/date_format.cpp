#include "platform/date_format.h"

#include <windows.h>

namespace fielddef::platform {
namespace {

// SYSTEMTIME holds 16-bit fields: a value outside them would be formatted
// as some other date or time instead of failing.
bool fitsWord(int value) { return value >= 0 && value <= 0xFFFF; }

WORD word(int value) { return static_cast<WORD>(value); }

// The formatting calls count the terminator they wrote; 0 is failure.
std::size_t lengthOf(int written) { return written > 0 ? std::size_t(written - 1) : 0; }

wchar_t* wide(std::span<char16_t> text) { return reinterpret_cast<wchar_t*>(text.data()); }

} // namespace

std::size_t formatDate(const CalendarDate& date, std::span<char16_t> text) noexcept
{
    if (text.empty() || !fitsWord(date.year) || !fitsWord(date.month) || !fitsWord(date.day))
        return 0;
    SYSTEMTIME value{};
    value.wYear = word(date.year);
    value.wMonth = word(date.month);
    value.wDay = word(date.day);
    return lengthOf(GetDateFormatW(LOCALE_USER_DEFAULT, 0, &value, nullptr, wide(text), int(text.size())));
}

std::size_t formatTime(const ClockTime& time, std::span<char16_t> text) noexcept
{
    if (text.empty() || !fitsWord(time.hour) || !fitsWord(time.minute) || !fitsWord(time.second) ||
        !fitsWord(time.millisecond))
        return 0;
    SYSTEMTIME value{};
    value.wHour = word(time.hour);
    value.wMinute = word(time.minute);
    value.wSecond = word(time.second);
    value.wMilliseconds = word(time.millisecond);
    return lengthOf(GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &value, nullptr, wide(text), int(text.size())));
}

} // namespace fielddef::platform
