#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
// Serves both as a genuine result and as the result for numbers outside the signed 64-bit range.
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

TEST(IntegerConverter, KeepsTheLowBitsOfTheValue)
{
    // 300 is 0x12C, so uint8 keeps 0x2C, which is 44. Bool is the exception to keeping low bits:
    // the whole value is compared with zero, otherwise 0x10000 would become false in its 16-bit
    // storage.
    const ConversionRow rows[] = {
        {"300 to uint8", int32(300), uint8(44)},
        {"300 to bool", int32(300), boolean(1)},
        {"-1 to uint32", int32(-1), uint32(4294967295u)},
        {"0 to bool", int32(0), boolean(0)},
        {"int64 above 32 bits to int32", int64(0x100000001), int32(1)},
        {"uint64 max to int8", uint64(std::numeric_limits<std::uint64_t>::max()), int8(-1)},
        {"int16 to uint8", int16(-256 + 7), uint8(7)},
        {"only the bits above 16 set, to bool", int32(0x10000), boolean(1)},
        {"int64 min to uint64", int64(int64Min), uint64(0x8000000000000000u)},
    };
    expectConversions(rows);
}

TEST(IntegerConverter, ExtendsBySignedness)
{
    // The source type decides how the value is widened, not the target. An int16 of -2 is
    // sign-extended before it is stored as uint32, giving 0xFFFFFFFE, while a uint16 of 65535
    // stays positive.
    const ConversionRow rows[] = {
        {"int8 -1", int8(-1), int64(-1)},
        {"uint8 255", uint8(255), int64(255)},
        {"int16 -2 to uint32", int16(-2), uint32(0xFFFFFFFEu)},
        {"uint16 65535", uint16(65535), int32(65535)},
        {"uint32 max", uint32(0xFFFFFFFFu), int64(4294967295)},
        {"int32 min", int32(std::numeric_limits<std::int32_t>::min()), int64(-2147483648LL)},
        {"raw32 is a signed word", raw32(0xFFFFFFFFu), int64(-1)},
        {"day of a date is signed", dateTime(FT_DATE, -1, -1), int64(-1)},
        {"day of a date-time", dateTime(FT_DATETIME, 2451544, 3723), int32(2451544)},
        {"second of a time", dateTime(FT_TIME, -1, 3723), int32(3723)},
    };
    expectConversions(rows);
}

TEST(IntegerConverter, NumbersAndCurrencyTruncateTowardZero)
{
    // The range check is that of signed 64 bits even for a uint64 target: 1e19 would fit in uint64
    // but still gives 0x8000000000000000. Truncation comes before the test for bool, so 0.5
    // becomes 0 and then false.
    const ConversionRow rows[] = {
        {"2.7", number(2.7), int32(2)},
        {"-2.7", number(-2.7), int32(-2)},
        {"0.5 is false", number(0.5), boolean(0)},
        {"-2^63 fits", number(-9223372036854775808.0), int64(int64Min)},
        {"2^63 is outside", number(9223372036854775808.0), int64(int64Min)},
        {"1e19 is outside", number(1e19), uint64(0x8000000000000000u)},
        {"not a number", number(std::nan("")), int64(int64Min)},
        {"infinity", number(-INFINITY), int64(int64Min)},
        {"currency 1.5", currency(15000), int32(1)},
        {"currency -1.5", currency(-15000), int32(-1)},
        {"currency 1.9999", currency(19999), int32(1)},
        {"currency extreme", currency(int64Min), int64(-922337203685477)},
    };
    expectConversions(rows);
}

TEST(IntegerConverter, BoolIsZeroOrOne)
{
    // Any nonzero stored word counts as 1 here. The number, currency and decimal conversions
    // differ: they keep the stored sign, so 0xFFFF gives -1 there.
    const ConversionRow rows[] = {
        {"true stored as -1", boolean(0xFFFF), int16(1)},
        {"true stored as 2", boolean(2), int64(1)},
        {"false", boolean(0), int32(0)},
    };
    expectConversions(rows);
}

TEST(IntegerConverter, TextGivesItsLeadingInteger)
{
    // Reading skips white space, takes one optional sign and then digits up to the first other
    // character. Text without digits gives 0 and not an error, so "abc" and "0" cannot be told
    // apart. Digits beyond the range saturate instead of wrapping.
    const ConversionRow rows[] = {
        {"12abc", text(u"12abc"), int64(12)},
        {"abc", text(u"abc"), int64(0)},
        {"empty", text(u""), int64(0)},
        {"leading white space", text(u" \t\n-42"), int64(-42)},
        {"plus sign", text(u"+7"), int64(7)},
        {"a blank after the sign ends it", text(u"- 5"), int64(0)},
        {"no decimal point", text(u"3.9"), int32(3)},
        {"int64 max", text(u"9223372036854775807"), int64(int64Max)},
        {"int64 min", text(u"-9223372036854775808"), int64(int64Min)},
        {"too large gives max", text(u"9223372036854775808"), int64(int64Max)},
        {"too small gives min", text(u"-99999999999999999999"), int64(int64Min)},
        {"memo", text(u"77", FT_MEMO), uint8(77)},
        {"ANSI text", ansiText("12abc"), int64(12)},
    };
    expectConversions(rows);
}

// Each digit counts by its decimal value whatever its script: the mixed row reads 1, 2, 3, 3, 9
// and gives 12339. The overflow row starts with a fullwidth 9 and spells int64 max plus one, so it
// must stop at the maximum.
TEST(IntegerConverter, TextReadsTheBlanksAndDigitsOfTheRuntime)
{
    // The system's C runtime skips every Unicode space it knows and reads
    // the decimal digits of the scripts it knows, mixed as they come.
    const ConversionRow rows[] = {
        {"no-break space", text(u"\u00A012"), int64(12)},
        {"ideographic space", text(u"\u300012"), int64(12)},
        {"line separator before a sign", text(u"\u2028-5"), int64(-5)},
        {"en quad to hair space", text(u"\u2000\u200A3"), int64(3)},
        {"zero width space is no blank", text(u"\u200B5"), int64(0)},
        {"next line is no blank", text(u"\u00855"), int64(0)},
        {"fullwidth digits", text(u"\uFF11\uFF12"), int64(12)},
        {"Arabic-Indic digits", text(u"\u0661\u0662"), int64(12)},
        {"scripts mixed", text(u"1\u0662\u06F3\u0969\u1819"), int64(12339)},
        {"Thai digits up to a Latin letter", text(u"\u0E54\u0E52x7"), int64(42)},
        {"a digit the runtime does not know", text(u"\u07C1"), int64(0)},
        {"overflow in other digits", text(u"\uFF19" u"223372036854775808"), int64(int64Max)},
    };
    // U+200B, U+0085 and U+07C1 count neither as blank nor as digit, so reading ends before any
    // digit is taken and the result is 0.
    expectConversions(rows);
}

TEST(IntegerConverter, TextIsReadInBaseTenWhateverItsPrefix)
{
    // The runtime's reading is asked for base 10: a leading zero is no octal
    // mark and "0x" no hexadecimal one.
    const ConversionRow rows[] = {
        {"leading zero", text(u"010"), int64(10)},
        {"leading zeros before an 8", text(u"0089"), int64(89)},
        {"hexadecimal prefix", text(u"0x1A"), int64(0)},
        {"upper-case hexadecimal prefix", text(u"0X7f"), int64(0)},
        {"negative with a leading zero", text(u"-010"), int64(-10)},
        {"plus sign and leading zeros", text(u"+0017"), int64(17)},
        {"negative hexadecimal", text(u"-0x10"), int64(0)},
        {"blanks before a leading zero", text(u" \t 012"), int64(12)},
        {"blanks before a hexadecimal prefix", text(u"  0x20"), int64(0)},
        {"leading zeros do not count toward overflow", text(u"0009223372036854775807"), int64(int64Max)},
        {"overflow after leading zeros", text(u"-0009223372036854775809"), int64(int64Min)},
        {"hexadecimal digits of an overflow", text(u"0xFFFFFFFFFFFFFFFFFF"), int64(0)},
        {"to int32", text(u"0100"), int32(100)},
    };
    expectConversions(rows);
}

} // namespace
