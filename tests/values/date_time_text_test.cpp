// Dates and times in the user's formats. The Wine runner pins the locale to
// en-US: short date M/d/yyyy, time h:mm:ss tt.
#include "value_samples.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

TEST(DateTimeText, InTheUsersFormats)
{
    const ConversionRow rows[] = {
        {"date", dateTime(FT_DATE, 2451544, -1), text(u"1/1/2000")},
        {"1970", dateTime(FT_DATE, 2440587, -1), text(u"1/1/1970")},
        {"time", dateTime(FT_TIME, -1, 3723), text(u"1:02:03 AM")},
        {"afternoon", dateTime(FT_TIME, -1, 13 * 3600 + 59 * 60 + 7), text(u"1:59:07 PM")},
        {"milliseconds are not shown", dateTime(FT_TIME, -1, 0, 999000000), text(u"12:00:00 AM")},
        {"date-time", dateTime(FT_DATETIME, 2451544, 3723), text(u"1/1/2000 1:02:03 AM")},
        {"the system formats no year before 1601", dateTime(FT_DATE, 2299160, -1), text(u"")},
        // Parts that cannot be formatted stay empty; the space stays.
        {"a date-time without time", dateTime(FT_DATETIME, 2451544, -1), text(u"1/1/2000 ")},
        {"a date-time without date", dateTime(FT_DATETIME, -1, 3723), text(u" 1:02:03 AM")},
        {"25 hours are no time", dateTime(FT_TIME, -1, 90000), text(u"")},
    };
    expectConversions(rows);
}

} // namespace
