// An imported value written as the driver reads a sample of its type,
// whatever form its source wrote it in.
#include "driver_form.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;
using namespace fielddef::tool;

TEST(DriverForm, EachTypeInTheDriversOwnForm)
{
    constexpr ValueForms comma{DecimalMark::Comma, DateOrder::DayFirst};
    struct Case {
        FieldType type;
        std::u16string value;
        ValueForms forms;
        std::u16string written;
    } cases[] = {
        {FT_INT32, u"+7", {}, u"+7"},
        {FT_INT32, u"1.234", comma, u"1234"},
        {FT_NUMBER, u"1,234.50", {}, u"1234.50"},
        {FT_NUMBER, u"-1,5", comma, u"-1.5"},
        {FT_NUMBER, u"0.5%", {}, u"0.005"},
        {FT_NUMBER, u"150 %", comma, u"1.50"},
        {FT_CURRENCY, u"($1,234.50)", {}, u"-1234.50"},
        {FT_CURRENCY, u"1.234,50 \u20AC", comma, u"1234.50"},
        {FT_DATE, u"01/02/2024", {}, u"2024-01-02"},
        {FT_DATE, u"01/02/2024", comma, u"2024-02-01"},
        {FT_DATETIME, u"2024-01-31 10:00:00.000", {}, u"2024-01-31 10:00:00"},
        {FT_DATETIME, u"2024-01-31T23:59:59+01:00", {}, u"2024-01-31 23:59:59"},
        {FT_TIME, u"12:05 AM", {}, u"00:05"},
        {FT_TIME, u"12:05:09 PM", {}, u"12:05:09"},
        {FT_BOOL, u"Yes", {}, u"Yes"},
        {FT_BOOL, u"FALSCH", {}, u"false"},
        {FT_STRING, u"1,5", comma, u"1,5"},
        {FT_NUMBER, u"abc", {}, u"abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueInDriverForm(c.type, c.value, c.forms), c.written) << std::string(c.value.begin(), c.value.end());
}
