#include "sample_reading.h"

#include <gtest/gtest.h>

using fielddef::FieldDef;
using fielddef::FieldType;
using fielddef::checker::sampleProblem;

TEST(SampleReading, BoundariesOfEachType)
{
    struct Case {
        FieldType type;
        std::int32_t length;
        const char16_t* sample;
        bool reads;
    };
    const Case cases[] = {
        {fielddef::FT_INT8, 0, u"-128", true},         {fielddef::FT_INT8, 0, u"128", false},
        {fielddef::FT_UINT8, 0, u"255", true},         {fielddef::FT_UINT8, 0, u"-1", false},
        {fielddef::FT_INT16, 0, u"-32768", true},      {fielddef::FT_UINT16, 0, u"65536", false},
        {fielddef::FT_INT32, 0, u"+2147483647", true}, {fielddef::FT_INT32, 0, u"2147483648", false},
        {fielddef::FT_UINT32, 0, u"4294967295", true}, {fielddef::FT_INT32, 0, u"7.0", false},
        {fielddef::FT_INT32, 0, u"-", false},          {fielddef::FT_INT32, 0, u"99999999999999999999", false},
        {fielddef::FT_NUMBER, 0, u"-.5", true},        {fielddef::FT_NUMBER, 0, u"1e-3", true},
        {fielddef::FT_NUMBER, 0, u"1e", false},        {fielddef::FT_NUMBER, 0, u".", false},
        {fielddef::FT_CURRENCY, 0, u"440.00", true},   {fielddef::FT_CURRENCY, 0, u"$440", false},
        {fielddef::FT_BOOL, 0, u"TRUE", true},         {fielddef::FT_BOOL, 0, u"2", false},
        {fielddef::FT_DATE, 0, u"2000-02-29", true},   {fielddef::FT_DATE, 0, u"1900-02-29", false},
        {fielddef::FT_DATE, 0, u"2024-13-01", false},  {fielddef::FT_DATE, 0, u"2024-1-31", false},
        {fielddef::FT_TIME, 0, u"23:59:59", true},     {fielddef::FT_TIME, 0, u"12:60", false},
        {fielddef::FT_DATETIME, 0, u"2024-01-31T08:30", true},
        {fielddef::FT_DATETIME, 0, u"2024-01-31", true},
        {fielddef::FT_DATETIME, 0, u"2024-01-31 8:30", false},
        {fielddef::FT_STRING, 2 * 3 + 2, u"abc", true}, {fielddef::FT_STRING, 2 * 3 + 2, u"abcd", false},
        {fielddef::FT_MEMO, 0, u"anything", true},     {fielddef::FT_BLOB, 0, u"0x00", true},
    };
    for (const Case& c : cases) {
        const FieldDef field{fielddef::WString(u"F"), c.type, c.length};
        EXPECT_EQ(!sampleProblem(field, c.sample).has_value(), c.reads)
            << "type " << int(c.type) << " sample " << std::string(c.sample, c.sample + std::char_traits<char16_t>::length(c.sample));
    }
}
