#pragma once
// Typed values in their memory forms for the value tests, and the
// instruments that watch what a conversion or copy did.
#include "values/field_type.h"
#include "values/value_operations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace fielddef {
inline void PrintTo(ConversionStatus status, std::ostream* out) { *out << "status " << int(status); }
} // namespace fielddef

namespace fielddef::testing {

// A value of some type as the bytes of its memory form.
struct Sample {
    FieldType type = FT_NONE;
    std::vector<unsigned char> bytes;
    std::uint32_t flags = 0; // narrowText for an ANSI text
    [[nodiscard]] const void* data() const { return bytes.data(); }
};

template <class T>
Sample sampleOf(FieldType type, const T& value)
{
    Sample sample{type, std::vector<unsigned char>(sizeof(T))};
    std::memcpy(sample.bytes.data(), &value, sizeof(T));
    return sample;
}

inline Sample int8(std::int8_t v) { return sampleOf(FT_INT8, v); }
inline Sample uint8(std::uint8_t v) { return sampleOf(FT_UINT8, v); }
inline Sample int16(std::int16_t v) { return sampleOf(FT_INT16, v); }
inline Sample uint16(std::uint16_t v) { return sampleOf(FT_UINT16, v); }
inline Sample int32(std::int32_t v) { return sampleOf(FT_INT32, v); }
inline Sample uint32(std::uint32_t v) { return sampleOf(FT_UINT32, v); }
inline Sample int64(std::int64_t v) { return sampleOf(FT_INT64, v); }
inline Sample uint64(std::uint64_t v) { return sampleOf(FT_UINT64, v); }
inline Sample raw32(std::uint32_t v) { return sampleOf(FT_RAW32, v); }
inline Sample number(double v) { return sampleOf(FT_NUMBER, v); }
inline Sample currency(std::int64_t tenThousandths) { return sampleOf(FT_CURRENCY, tenThousandths); }
inline Sample boolean(std::uint16_t word) { return sampleOf(FT_BOOL, word); }
inline Sample dateTime(FieldType type, std::int32_t day, std::int32_t second, std::int32_t nanosecond = 0)
{
    return sampleOf(type, DateTimeValue{day, second, nanosecond});
}
inline Sample decimal(std::uint8_t scale, std::uint8_t sign, std::uint32_t high, std::uint64_t low)
{
    DecimalValue value;
    value.reserved = decimalVariantType;
    value.scale = scale;
    value.sign = sign;
    value.high = high;
    value.low = low;
    return sampleOf(FT_DECIMAL, value);
}
Sample text(const std::u16string& units, FieldType type = FT_STRING);
Sample ansiText(const std::string& bytes);

// What convertValue left in a destination of `size` bytes, preset to a
// sentinel and followed by guard bytes.
struct Converted {
    ConversionStatus status;
    std::vector<unsigned char> bytes; // the `size` bytes
    bool guardIntact;
    [[nodiscard]] std::u16string text() const; // up to the first NUL
};
inline constexpr unsigned char sentinelByte = 0x55;
Converted convertInto(const Sample& source, FieldType target, std::int32_t size);

// A conversion that succeeds with the expected value (a text target is
// compared as text, up to its terminator).
struct ConversionRow {
    const char* why;
    Sample source;
    Sample expected;
};
void expectConversions(std::span<const ConversionRow> rows);

// A COM-layout object that counts its references; it starts with one.
class CountingObject {
public:
    CountingObject();
    CountingObject(const CountingObject&) = delete;
    CountingObject& operator=(const CountingObject&) = delete;
    [[nodiscard]] long references() const { return references_; }
    [[nodiscard]] platform::ComObject* pointer() { return &object_; }
    [[nodiscard]] Sample sample() { return sampleOf(FT_OBJECT, pointer()); }

private:
    static std::uint32_t FIELDDEF_COM_CALL addReference(platform::ComObject* self);
    static std::uint32_t FIELDDEF_COM_CALL releaseReference(platform::ComObject* self);
    static CountingObject& of(platform::ComObject* self);
    static const platform::ComOperations operations;

    platform::ComObject object_; // first, so that the object's address is this one's
    long references_ = 1;
};

// A movable global block holding the bytes, and the bytes a block holds.
[[nodiscard]] platform::GlobalHandle makeBlob(const std::vector<unsigned char>& bytes);
[[nodiscard]] std::vector<unsigned char> blobBytes(platform::GlobalHandle handle);

// Fails a test that leaves global blocks behind (driver blocks are checked by the test main).
class ValueTest : public ::testing::Test {
protected:
    void SetUp() override { globalsBefore_ = platform::outstandingGlobalBlocks(); }
    void TearDown() override
    {
        EXPECT_EQ(platform::outstandingGlobalBlocks(), globalsBefore_) << "global blocks leaked by this test";
    }

private:
    long globalsBefore_ = 0;
};

} // namespace fielddef::testing
