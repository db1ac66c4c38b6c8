/*
 * Formats numbers, booleans and an object pointer as text and compares the result with digits
 * written out by hand. The successful cases are tables given to expectConversions, which checks
 * the status, the guard bytes and the text of each row. Refused numbers, and a pointer whose value
 * is known only at run time, do not fit such a table, so those tests call convertInto themselves
 * and look at the raw result.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Makes one UTF-16 unit of each char, which is right for ASCII only. The callers pass digits, a
// point and a minus sign.
std::u16string widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The digits of the double nearest 1e75, the largest number printed.
const std::string largestPrinted = "999999999999999926539781176481198923508803215199467887262646419780362305536.00";

TEST(TextFormatter, IntegersAsDecimalDigits)
{
    // The limits show that the field type decides the sign, not the bits: 0xFFFFFFFF must print as
    // 4294967295, where a signed reading would give -1. The boolean 0x8000 has a zero low byte, so
    // a conversion that looked at one byte of the word would print 0.
    const ConversionRow rows[] = {
        {"int8 min", int8(-128), text(u"-128")},
        {"uint8 max", uint8(255), text(u"255")},
        {"int16 min", int16(-32768), text(u"-32768")},
        {"uint16 max", uint16(65535), text(u"65535")},
        {"int32 min", int32(std::numeric_limits<std::int32_t>::min()), text(u"-2147483648")},
        {"uint32 max", uint32(0xFFFFFFFFu), text(u"4294967295")},
        {"raw32 is unsigned here", raw32(0xFFFFFFFFu), text(u"4294967295")},
        {"int64 min", int64(std::numeric_limits<std::int64_t>::min()), text(u"-9223372036854775808")},
        {"uint64 max, all twenty digits", uint64(std::numeric_limits<std::uint64_t>::max()),
         text(u"18446744073709551615")},
        {"zero", int32(0), text(u"0")},
        {"true is 1", boolean(1), text(u"1")},
        {"any non-zero word is true", boolean(0x8000), text(u"1")},
        {"false is 0", boolean(0), text(u"0")},
        {"to memo", int32(-7), text(u"-7", FT_MEMO)},
    };
    expectConversions(rows);
}

TEST(TextFormatter, NumbersWithTwoDecimals)
{
    // The largest value has 75 digits; with the point and two decimals that is 78 characters, and
    // 79 with the minus sign.
    const ConversionRow rows[] = {
        {"1234.5", number(1234.5), text(u"1234.50")},
        {"-0.004", number(-0.004), text(u"-0.00")},
        {"1.005 is below its half", number(1.005), text(u"1.00")},
        {"the smallest printed", number(1e-75), text(u"0.00")},
        {"the largest printed", number(1e75), text(widened(largestPrinted))},
        {"its negative fills the working text", number(-1e75), text(widened("-" + largestPrinted))},
    };
    expectConversions(rows);
}

// 0.125 is exact in binary and so a true tie: away from zero gives 0.13, while half to even would
// give 0.12. 2.675 has no exact double, and the one stored lies just below, hence 2.67.
TEST(TextFormatter, NumbersRoundTheirExactValueHalfAwayFromZero)
{
    // As the system's C runtime prints "%.2f": the decimal expansion of the
    // double itself, a half rounded away from zero.
    const ConversionRow rows[] = {
        {"0.125 is a half", number(0.125), text(u"0.13")},
        {"-0.125", number(-0.125), text(u"-0.13")},
        {"0.375", number(0.375), text(u"0.38")},
        {"2.675 is stored below its half", number(2.675), text(u"2.67")},
        {"0.015 is stored below its half", number(0.015), text(u"0.01")},
        {"0.025 is stored above its half", number(0.025), text(u"0.03")},
        {"-0.005 is stored above its half", number(-0.005), text(u"-0.01")},
        {"a half carried into the whole part", number(99.995), text(u"100.00")},
        {"a half after sixteen digits", number(1000000000000000.125), text(u"1000000000000000.13")},
        {"123456789.125", number(123456789.125), text(u"123456789.13")},
        {"1e21 in full", number(1e21), text(u"1000000000000000000000.00")},
        {"1e23 as stored", number(1e23), text(u"99999999999999991611392.00")},
        {"2 to the 53rd", number(9007199254740992.0), text(u"9007199254740992.00")},
        {"a small magnitude", number(1e-5), text(u"0.00")},
        {"a small negative keeps its sign", number(-3e-10), text(u"-0.00")},
    };
    expectConversions(rows);
}

// The lower limit belongs to the range: 1e-75 prints as 0.00 in the table of two decimals, and its
// neighbour toward zero is refused here.
TEST(TextFormatter, RefusesNumbersOutsideThePrintedRange)
{
    const struct {
        const char* why;
        double value;
    } rows[] = {
        {"zero", 0.0},
        {"negative zero", -0.0},
        {"not a number", std::nan("")},
        {"above 1e75", 1e76},
        {"below -1e75", -1e76},
        {"infinity", INFINITY},
        {"nearer zero than 1e-75", 1e-76},
        {"the double just below 1e-75", std::nextafter(1e-75, 0.0)},
    };
    for (const auto& row : rows) {
        const Converted result = convertInto(number(row.value), FT_STRING, 128);
        EXPECT_EQ(result.status, ConversionStatus::Unsupported) << row.why;
        // Compares the whole buffer, so even a lone terminator, which would turn the first two
        // bytes to zero, fails the test.
        EXPECT_EQ(result.bytes, std::vector<unsigned char>(128, sentinelByte)) << row.why << ": nothing written";
    }
}

TEST(TextFormatter, ObjectIsThePointersValue)
{
    CountingObject object;
    const Converted result = convertInto(object.sample(), FT_STRING, 64);
    EXPECT_EQ(result.status, ConversionStatus::Ok);
    EXPECT_EQ(result.text(), widened(std::to_string(reinterpret_cast<std::uintptr_t>(object.pointer()))));
    // A text holds no reference, so the count must end at the one the object started with.
    EXPECT_EQ(object.references(), 1);
}

} // namespace
