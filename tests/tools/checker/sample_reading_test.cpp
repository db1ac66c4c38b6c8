#include "sample_reading.h"

#include "definitions/field_keywords.h"

#include <gtest/gtest.h>

#include <string>

using fielddef::FieldDef;
using fielddef::FieldType;
using fielddef::checker::sampleProblem;

namespace {

// For failure messages: the samples and keywords here are ASCII.
std::string ascii(const char16_t* text) { return std::string(text, text + std::char_traits<char16_t>::length(text)); }

} // namespace

TEST(SampleReading, BoundariesOfEachType)
{
    struct Case {
        FieldType type;
        // Counts bytes and matters for the string rows: 2 * 3 + 2 = 8 has room for three
        // characters of two bytes and two bytes more, so abc fits and abcd does not.
        std::int32_t length;
        const char16_t* sample;
        bool reads;
    };
    // Pairs of rows sit on either side of a limit. 2000 is a leap year because 400 divides it,
    // 1900 is not because only 100 does. The integer of twenty nines exceeds even 64 bits, so a
    // reader that let its sum wrap around could take it for a small number.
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
            << "type " << int(c.type) << " sample " << ascii(c.sample);
    }
}

TEST(SampleReading, IntegerRangesJustInsideAndJustOutside)
{
    struct Case {
        const char16_t* keyword;
        const char16_t* belowLowest;
        const char16_t* lowest;
        const char16_t* highest;
        const char16_t* aboveHighest;
    };
    // Each signed type reaches one further below zero than above it, as in -128 to 127. int16 and
    // int32 must have the same limits as short and long.
    const Case cases[] = {
        {u"char", u"-129", u"-128", u"127", u"128"},
        {u"byte", u"-1", u"0", u"255", u"256"},
        {u"short", u"-32769", u"-32768", u"32767", u"32768"},
        {u"ushort", u"-1", u"0", u"65535", u"65536"},
        {u"long", u"-2147483649", u"-2147483648", u"2147483647", u"2147483648"},
        {u"ulong", u"-1", u"0", u"4294967295", u"4294967296"},
        {u"int16", u"-32769", u"-32768", u"32767", u"32768"},
        {u"int32", u"-2147483649", u"-2147483648", u"2147483647", u"2147483648"},
    };
    for (const Case& c : cases) {
        // Going through the keyword tests its mapping as well: if char gave the type of byte, -128
        // would be refused.
        const FieldDef field{fielddef::WString(u"F"), fielddef::keywordToFieldType(c.keyword), 0};
        for (const char16_t* inside : {c.lowest, c.highest})
            EXPECT_FALSE(sampleProblem(field, inside).has_value()) << ascii(c.keyword) << " " << ascii(inside);
        for (const char16_t* outside : {c.belowLowest, c.aboveHighest}) {
            const auto problem = sampleProblem(field, outside);
            // ASSERT, because the next lines read through the optional, which is undefined when it
            // is empty.
            ASSERT_TRUE(problem.has_value()) << ascii(c.keyword) << " " << ascii(outside);
            // The sample is a well-formed number, so the rule must be the range one. For byte, -1
            // has to be reported as too low, not as something that is no number.
            EXPECT_EQ(problem->rule, fielddef::checker::Rule::SampleOutOfRange) << ascii(c.keyword) << " " << ascii(outside);
            EXPECT_NE(problem->message.find(u"is outside the range of"), std::u16string::npos)
                << ascii(c.keyword) << " " << ascii(outside);
        }
    }
}

TEST(SampleReading, AWholeNumberOfManyDigitsIsOutsideTheRange)
{
    const FieldDef field{fielddef::WString(u"F"), fielddef::FT_INT32, 0};
    for (const char16_t* sample : {u"1234567890123456", u"-99999999999999999999", u"00000000000000000001234567890123"}) {
        const auto problem = sampleProblem(field, sample);
        ASSERT_TRUE(problem) << ascii(sample);
        EXPECT_EQ(problem->rule, fielddef::checker::Rule::SampleOutOfRange) << ascii(sample);
        EXPECT_NE(problem->message.find(u"is outside the range of long"), std::u16string::npos) << ascii(sample);
    }
}

TEST(SampleReading, TheKeywordThatHoldsAWholeNumber)
{
    const struct {
        const char16_t* sample;
        const char16_t* keyword; // null: not a whole number
        int length;              // a string's, else 0
    } cases[] = {
        {u"-2147483648", u"long", 0},         {u"2147483648", u"ulong", 0},
        {u"4294967295", u"ulong", 0},         {u"4294967296", u"number", 0},
        {u"-999999999999999", u"number", 0},  {u"9007199254740993", u"string", 16},
        {u"-1234567890123456", u"string", 17}, {u"12.5", nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto holding = fielddef::checker::keywordHolding(c.sample);
        ASSERT_EQ(holding.has_value(), c.keyword != nullptr) << ascii(c.sample);
        if (!holding)
            continue;
        EXPECT_EQ(std::u16string(holding->keyword), c.keyword) << ascii(c.sample);
        EXPECT_EQ(holding->length.value_or(0), c.length) << ascii(c.sample);
    }
}
