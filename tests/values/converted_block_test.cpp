/*
 * Asks for the size of a converted value, has values converted into newly allocated blocks, and
 * frees those blocks. The size query either measures the result or answers with an estimate of 128
 * bytes, and a conversion of a non-text value to text gets a block of that same size. Each
 * successful conversion is followed by freeConverted, which is how the caller gives the block
 * back. On failure the caller's variable must be reset, to zero for a size and to null for a
 * block, so the tests fill it with a marker first.
 */
#include "value_samples.h"

#include "platform/memory.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// No row expects this value, so a size that was not written shows up as this number and cannot
// pass for a result.
constexpr std::int32_t sizeSentinel = 0x55555555;

TEST(ConvertedSize, IsTheTargetsSizeOrTheTextsLength)
{
    // Text sizes are in bytes, two for each character, with the terminator: "abc" takes (3 + 1) *
    // 2 = 8 and an empty text 2. The ANSI source has one byte a character but is measured as it
    // will be stored, (4 + 1) * 2 = 10. With exact set, 12345 gives (5 + 1) * 2 = 12, and the 20
    // digits of the largest uint64 give 42.
    const struct {
        const char* why;
        Sample source;
        FieldType target;
        std::uint16_t exact;
        std::int32_t size;
    } rows[] = {
        {"int32 to int8", int32(1), FT_INT8, 0, 1},
        {"text to decimal", text(u"1"), FT_DECIMAL, 0, 16},
        {"text to date-time, refused later", text(u"1"), FT_DATETIME, 1, 12},
        {"int8 to raw32", int8(1), FT_RAW32, 0, 4},
        {"text to text", text(u"abc"), FT_STRING, 0, 8},
        {"empty text", text(u""), FT_MEMO, 1, 2},
        {"memo to unassigned code", text(u"abcd", FT_MEMO), 12, 0, 10},
        {"ANSI text counts characters", ansiText("caf\xE9"), FT_STRING, 0, 10},
        {"a number as text, estimated", number(0.0), FT_STRING, 0, 128},
        {"int32 as text, exactly", int32(12345), FT_STRING, 1, 12},
        {"uint64 max as text, exactly", uint64(0xFFFFFFFFFFFFFFFFu), FT_MEMO, 1, 42},
        {"int32 to code 12, estimated", int32(1), 12, 0, 128},
        {"int32 to unassigned code 200, estimated", int32(1), 200, 0, 128},
        {"blob to text, estimated", sampleOf(FT_BLOB, platform::GlobalHandle{}), FT_STRING, 0, 128},
    };
    for (const auto& row : rows) {
        std::int32_t size = sizeSentinel;
        // An estimate does not say that the conversion is possible: the rows for blob to text and
        // for an unassigned target get Ok and 128 here. Only the exact query finds out, as the
        // failure test shows.
        EXPECT_EQ(convertedSize(row.source.data(), row.source.type, row.source.flags, row.target, &size, row.exact),
                  ConversionStatus::Ok)
            << row.why;
        EXPECT_EQ(size, row.size) << row.why;
    }
}

TEST(ConvertedSize, FailuresLeaveZero)
{
    const Sample value = int32(1);
    // The source type stands apart from the sample so that a row can claim another one. The
    // refused conversion passes an int32 sample as FT_BLOB, which must be rejected by its type.
    const struct {
        const char* why;
        const Sample* source;
        FieldType sourceType;
        FieldType target;
        std::uint16_t exact;
        ConversionStatus status;
    } rows[] = {
        {"null source", nullptr, FT_INT32, FT_INT32, 0, ConversionStatus::InvalidArgument},
        {"blob target", &value, FT_INT32, FT_BLOB, 0, ConversionStatus::InvalidArgument},
        {"none target", &value, FT_INT32, FT_NONE, 0, ConversionStatus::InvalidArgument},
        {"the exact size of a refused conversion", &value, FT_BLOB, FT_STRING, 1, ConversionStatus::Unsupported},
        {"of an unassigned target", &value, FT_INT32, 12, 1, ConversionStatus::Unsupported},
    };
    for (const auto& row : rows) {
        std::int32_t size = sizeSentinel;
        // The row without a sample passes a null pointer as the source, and even then the size
        // must be set to zero.
        EXPECT_EQ(convertedSize(row.source ? row.source->data() : nullptr, row.sourceType, 0, row.target, &size,
                                row.exact),
                  row.status)
            << row.why;
        EXPECT_EQ(size, 0) << row.why;
    }
    const Sample zero = number(0.0);
    std::int32_t size = sizeSentinel;
    // The same 0.0 as text gets an Ok and 128 as an estimate. Measuring it means really formatting
    // it, and that conversion is refused.
    EXPECT_EQ(convertedSize(zero.data(), FT_NUMBER, 0, FT_STRING, &size, 1), ConversionStatus::Unsupported);
    EXPECT_EQ(size, 0);
    // With no place to put the size, the missing argument is reported ahead of the refused
    // conversion.
    EXPECT_EQ(convertedSize(zero.data(), FT_NUMBER, 0, FT_STRING, nullptr, 1), ConversionStatus::InvalidArgument);
}

// Only ever compared, not followed: a pointer that still has this value after a call was not
// written by it.
void* const resultSentinel = reinterpret_cast<void*>(0x55555555);

TEST(ConvertToNew, NonTextAsTextGetsA128ByteBlock)
{
    const Sample value = int32(12345);
    void* block = resultSentinel;
    ASSERT_EQ(convertToNew(value.data(), FT_INT32, 0, &block, FT_STRING), ConversionStatus::Ok);
    ASSERT_NE(block, nullptr);
    // All 128 bytes are the block's (the sanitizers would see a shorter one).
    std::vector<unsigned char> expected(128, 0);
    // Each digit fills the low byte of a two-byte character, which comes first in memory: '1' is
    // at index 0, '2' at index 2 and '5' at index 8. The 118 bytes from index 10 on must be zero,
    // so the block has no leftover contents behind the text.
    const char digits[] = "12345";
    for (std::size_t i = 0; i < 5; ++i)
        expected[2 * i] = static_cast<unsigned char>(digits[i]);
    const auto* bytes = static_cast<const unsigned char*>(block);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 128), expected);
    EXPECT_EQ(freeConverted(block), ConversionStatus::Ok);
}

TEST(ConvertToNew, FixedTargetGetsItsSize)
{
    const Sample value = number(2.5);
    void* block = nullptr;
    ASSERT_EQ(convertToNew(value.data(), FT_NUMBER, 0, &block, FT_CURRENCY), ConversionStatus::Ok);
    std::int64_t currency = 0;
    std::memcpy(&currency, block, sizeof currency);
    // A currency value is a whole number of ten-thousandths, so 2.5 is stored as 2.5 * 10000 =
    // 25000.
    EXPECT_EQ(currency, 25000);
    EXPECT_EQ(freeConverted(block), ConversionStatus::Ok);
}

TEST(ConvertToNew, TextToTextIsAPrivateCopy)
{
    const std::u16string source = u"field";
    void* block = nullptr;
    ASSERT_EQ(convertToNew(source.c_str(), FT_STRING, 0, &block, FT_MEMO), ConversionStatus::Ok);
    ASSERT_NE(block, nullptr);
    // The block must not be the source itself, since the caller frees it, and here the source
    // belongs to a string object.
    EXPECT_NE(block, source.c_str());
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(block)), source);
    freeConverted(block);

    const Sample ansi = ansiText("caf\xE9");
    // The flag says that the source has one byte a character. The result is wide text all the
    // same, with the byte E9 turned into U+00E9.
    ASSERT_EQ(convertToNew(ansi.data(), FT_STRING, narrowText, &block, FT_STRING), ConversionStatus::Ok);
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(block)), u"caf\u00E9");
    freeConverted(block);

    block = resultSentinel;
    // A null text counts as a value that is missing, not as an error: the status is Ok and the
    // result is a null pointer, which replaces the marker.
    EXPECT_EQ(convertToNew(nullptr, FT_STRING, 0, &block, FT_STRING), ConversionStatus::Ok);
    EXPECT_EQ(block, nullptr);
}

TEST(ConvertToNew, FailureLeavesNothingAllocated)
{
    const Sample zero = number(0.0);
    const Sample value = int32(1);
    const std::u16string source = u"abc";
    void* block = resultSentinel;
    // This conversion is refused for its value and not for its types, so it can fail late. Even
    // then the caller gets null and has nothing to free.
    EXPECT_EQ(convertToNew(zero.data(), FT_NUMBER, 0, &block, FT_STRING), ConversionStatus::Unsupported);
    EXPECT_EQ(block, nullptr);

    block = resultSentinel;
    EXPECT_EQ(convertToNew(value.data(), FT_INT32, 0, &block, FT_BLOB), ConversionStatus::InvalidArgument);
    EXPECT_EQ(block, nullptr);

    block = resultSentinel;
    // The failure stays in force until it is cleared, so it meets both calls below: the conversion
    // to text and the plain copy of a text, which need a block each.
    platform::failAllocationsAfter(0);
    EXPECT_EQ(convertToNew(value.data(), FT_INT32, 0, &block, FT_STRING), ConversionStatus::OutOfMemory);
    EXPECT_EQ(block, nullptr);
    block = resultSentinel;
    EXPECT_EQ(convertToNew(source.c_str(), FT_STRING, 0, &block, FT_STRING), ConversionStatus::OutOfMemory);
    EXPECT_EQ(block, nullptr);
    // Without this, allocations made after this point, in later tests too, would go on failing.
    platform::clearAllocationFailure();

    EXPECT_EQ(convertToNew(value.data(), FT_INT32, 0, nullptr, FT_STRING), ConversionStatus::InvalidArgument);
    // A null block is accepted, so a caller may free the result without looking at it first, even
    // after a failure or a null text.
    EXPECT_EQ(freeConverted(nullptr), ConversionStatus::Ok);
}

} // namespace
