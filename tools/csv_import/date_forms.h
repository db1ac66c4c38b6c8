#pragma once
// Dates and times as spreadsheets, databases and people write them:
// 31.12.2024, 31.12.24, 12/31/2024, 2015/01/01 01:00:00, Jan 1 2000,
// 1-Jan-2000, 2024-01-01 10:00:00.000, 2024-01-31T10:00:00Z, 08:30:00 AM.
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

enum class DateOrder { DayFirst, MonthFirst };
enum class MomentKind { Date, Time, DateTime };

// What a cell says when read as a date, a time or both.
struct DateForm {
    MomentKind kind = MomentKind::Date;
    // Whether it reads as a date with the day first (31/12) or the month
    // first (12/31); both where the form fixes the order (2024-12-31, Dec
    // 31 2024) or the two parts are equal.
    bool dayFirstReads = true;
    bool monthFirstReads = true;
    bool orderOpen = false;    // 01/02/2024: the form leaves the order to the reader
    bool dotted = false;       // 31.12.2024: written the day-first way
    bool twoDigitYear = false; // 00 to 29 are read as 2000 to 2029, 30 to 99 as 1930 to 1999
    bool twelveHour = false;   // AM and PM
    bool fraction = false;     // fractional seconds, left out of the driver's form
    bool zone = false;         // Z or an offset, left out: the time is kept as written
    bool monthName = false;
};

// The cell read as a date, a time or both, or nothing when it is none of them.
[[nodiscard]] std::optional<DateForm> dateForm(std::u16string_view cell);

// The moment in the form the driver and the checker read: YYYY-MM-DD,
// HH:MM or HH:MM:SS, or both with a space between; the seconds when they
// are written, without their fraction or a zone. Parts that do not decide
// the order are read by `order`. The cell must be what dateForm reads,
// with that order.
[[nodiscard]] std::u16string dateInDriverForm(std::u16string_view cell, DateOrder order);

} // namespace fielddef::tool
