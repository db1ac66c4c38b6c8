// How conversions write into the caller's destination: sizes, truncation,
// terminators and the bytes they must leave alone.
#include "value_samples.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Taking int lets letters, NULs and the sentinel stand in one list; each is converted to a single
// byte.
std::vector<unsigned char> bytesOf(std::initializer_list<int> values)
{
    return std::vector<unsigned char>(values.begin(), values.end());
}

// Marks, in the expected bytes, a position the conversion must leave as it was.
constexpr int S = sentinelByte;

TEST(TextDestination, IsCutToWholeUnitsAndTerminated)
{
    // Sizes count bytes, while text is written in two-byte units with the last one kept for the
    // terminator. Five bytes hold two units: one character and the NUL, with the fifth byte
    // untouched. Ten bytes hold five units, so the ANSI row keeps four characters and loses the
    // exclamation mark.
    const struct {
        const char* why;
        Sample source;
        std::int32_t size;
        std::vector<unsigned char> bytes;
    } rows[] = {
        {"4 bytes hold one character", int32(12345), 4, bytesOf({'1', 0, 0, 0})},
        {"an odd byte stays untouched", int32(12345), 5, bytesOf({'1', 0, 0, 0, S})},
        {"2 bytes hold the terminator", int32(12345), 2, bytesOf({0, 0})},
        {"1 byte holds no unit", int32(12345), 1, bytesOf({S})},
        {"0 bytes", int32(12345), 0, bytesOf({})},
        {"the rest is NULs", int32(7), 8, bytesOf({'7', 0, 0, 0, 0, 0, 0, 0})},
        {"exactly fitting", int32(-7), 6, bytesOf({'-', 0, '7', 0, 0, 0})},
        {"text to text", text(u"abcdef"), 8, bytesOf({'a', 0, 'b', 0, 'c', 0, 0, 0})},
        {"text to text, odd size", text(u"abcdef"), 3, bytesOf({0, 0, S})},
        {"ANSI text to text", ansiText("caf\xE9!"), 10, bytesOf({'c', 0, 'a', 0, 'f', 0, 0xE9, 0, 0, 0})},
        {"memo to text", text(u"xy", FT_MEMO), 8, bytesOf({'x', 0, 'y', 0, 0, 0, 0, 0})},
    };
    for (const auto& row : rows) {
        const Converted result = convertInto(row.source, FT_STRING, row.size);
        // Cutting text is not reported: the status is Ok even when no unit fits, so a caller
        // cannot learn from it that characters were lost.
        EXPECT_EQ(result.status, ConversionStatus::Ok) << row.why;
        EXPECT_EQ(result.bytes, row.bytes) << row.why;
        EXPECT_TRUE(result.guardIntact) << row.why;
    }
}

TEST(TextDestination, NullOrNegativeSizeWritesNothing)
{
    const Sample value = int32(5);
    // The size of 64 would leave room for the text, so it is the null pointer alone that stops the
    // write.
    EXPECT_EQ(convertValue(value.data(), FT_INT32, 0, nullptr, FT_STRING, 64), ConversionStatus::Ok);
    const Converted negative = convertInto(value, FT_STRING, -2);
    EXPECT_EQ(negative.status, ConversionStatus::Ok);
    EXPECT_TRUE(negative.guardIntact);
}

// Unlike text, a fixed-size value is never cut. One byte too few refuses the whole conversion and
// leaves the destination unchanged.
TEST(FixedDestination, SmallerThanTheTargetIsRefused)
{
    CountingObject object;
    // The size is checked even when source and target types match. For raw32 it is checked before
    // the type, so the status is BufferTooSmall and not the one for a refused type.
    const struct {
        const char* why;
        Sample source;
        FieldType target;
        std::int32_t size;
    } rows[] = {
        {"int32 in 2 bytes", int32(1), FT_INT32, 2},
        {"the same type too", int8(1), FT_INT8, 0},
        {"number in 7 bytes", int32(1), FT_NUMBER, 7},
        {"decimal in 15 bytes", int32(1), FT_DECIMAL, 15},
        {"date-time in 11 bytes", int32(1), FT_DATETIME, 11},
        {"bool in 1 byte", text(u"1"), FT_BOOL, 1},
        {"object in 3 bytes", object.sample(), FT_OBJECT, 3},
        {"raw32 in 3 bytes, before the type is refused", int32(1), FT_RAW32, 3},
        {"a negative size", int32(1), FT_INT64, -8},
    };
    for (const auto& row : rows) {
        const Converted result = convertInto(row.source, row.target, row.size);
        EXPECT_EQ(result.status, ConversionStatus::BufferTooSmall) << row.why;
        // The expected vector takes its length from the result, so the same check suits every row
        // whatever its size.
        EXPECT_EQ(result.bytes, std::vector<unsigned char>(result.bytes.size(), sentinelByte)) << row.why;
        EXPECT_TRUE(result.guardIntact) << row.why;
    }
    // A refused conversion must not keep a reference to the object; a count above 1 would mean
    // that it was taken before the size check and leaked.
    EXPECT_EQ(object.references(), 1);
}

TEST(FixedDestination, ExactSizeIsEnough)
{
    const ConversionRow rows[] = {
        {"int8", int32(-1), int8(-1)},
        {"decimal", int32(3), decimal(0, 0, 0, 3)},
        {"date-time", int32(4), dateTime(FT_DATETIME, 4, -1)},
        {"same type", uint16(9), uint16(9)},
    };
    expectConversions(rows); // each into exactly its size, guard bytes after
}

TEST(ConvertValue, RefusesMissingArguments)
{
    const Sample value = int32(5);
    // Sixteen bytes hold the largest fixed-size value, a decimal, so no row can be refused for
    // lack of room.
    unsigned char destination[16] = {};
    const struct {
        const char* why;
        const void* source;
        FieldType sourceType;
        void* destination;
        FieldType target;
    } rows[] = {
        {"null source", nullptr, FT_INT32, destination, FT_INT32},
        {"null source to text", nullptr, FT_STRING, destination, FT_STRING},
        {"blob target", value.data(), FT_INT32, destination, FT_BLOB},
        {"blob to blob", value.data(), FT_BLOB, destination, FT_BLOB},
        {"none target", value.data(), FT_INT32, destination, FT_NONE},
        {"none to none", value.data(), FT_NONE, destination, FT_NONE},
        // Only a text destination may be null; nothing else could be written.
        {"null fixed destination", value.data(), FT_INT32, nullptr, FT_INT64},
    };
    for (const auto& row : rows)
        EXPECT_EQ(convertValue(row.source, row.sourceType, 0, row.destination, row.target, sizeof destination),
                  ConversionStatus::InvalidArgument)
            << row.why;
}

// The inverted mask sets every flag except narrowText, and the source is wide text. Were it read
// as narrow, the zero byte after '4' would end it and give 4 instead of 42.
TEST(ConvertValue, OnlyBitZeroOfTheFlagsCounts)
{
    const Sample wide = text(u"42");
    std::int32_t value = 0;
    EXPECT_EQ(convertValue(wide.data(), FT_STRING, ~narrowText, &value, FT_INT32, sizeof value), ConversionStatus::Ok);
    EXPECT_EQ(value, 42);
}

} // namespace
