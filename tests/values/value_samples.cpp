/*
 * Builds source values, runs conversions into watched memory and reports what they left there.
 * convertInto is the centre: it presets the destination, calls convertValue and copies status,
 * bytes and guard state into a Converted, which expectConversions then compares row by row.
 * CountingObject lends the tests a COM object whose reference count can be read, and the blob
 * functions carry bytes into and out of global memory blocks, holding the lock just for the copy.
 */
#include "value_samples.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace fielddef::testing {
namespace {

// An overrun reaches these bytes first and shows as a value other than this one.
constexpr unsigned char guardByte = 0xBD;
constexpr std::size_t guardLength = 16;

} // namespace

Sample text(const std::u16string& units, FieldType type)
{
    // The extra unit is the terminator, which c_str() supplies: "-7" takes six bytes.
    Sample sample{type, std::vector<unsigned char>((units.size() + 1) * 2)};
    std::memcpy(sample.bytes.data(), units.c_str(), sample.bytes.size());
    return sample;
}

Sample ansiText(const std::string& bytes)
{
    Sample sample{FT_STRING, std::vector<unsigned char>(bytes.begin(), bytes.end())};
    sample.bytes.push_back(0);
    // FT_STRING stands for both widths, so this flag is what tells one-byte characters from
    // UTF-16.
    sample.flags = narrowText;
    return sample;
}

std::u16string Converted::text() const
{
    std::u16string units;
    // Stops at the end of the buffer when there is no NUL, and leaves out an odd last byte. The
    // low byte comes first: 0x31 0x00 is '1'.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = char16_t(bytes[i] | bytes[i + 1] << 8);
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return units;
}

Converted convertInto(const Sample& source, FieldType target, std::int32_t size)
{
    // A negative size gives no room here, yet convertValue below still receives it unchanged, so a
    // test can see how it is answered.
    const std::size_t used = std::size_t(std::max(size, 0));
    // Aligned for any value, so that the tests see the converters, not the hardware.
    std::vector<std::max_align_t> storage((used + guardLength) / sizeof(std::max_align_t) + 1);
    auto* destination = reinterpret_cast<unsigned char*>(storage.data());
    std::fill_n(destination, used, sentinelByte);
    std::fill_n(destination + used, guardLength, guardByte);
    Converted converted;
    converted.status = convertValue(source.data(), source.type, source.flags, destination, target, size);
    converted.bytes.assign(destination, destination + used);
    converted.guardIntact = std::all_of(destination + used, destination + used + guardLength,
                                        [](unsigned char b) { return b == guardByte; });
    return converted;
}

// Only the two counting calls are filled in; a call through the first entry would go through a
// null pointer.
const platform::ComOperations CountingObject::operations = {nullptr, &CountingObject::addReference,
                                                            &CountingObject::releaseReference};

void expectConversions(std::span<const ConversionRow> rows)
{
    // Room for the longest text any conversion makes.
    constexpr std::int32_t textRoom = 256;
    for (const ConversionRow& row : rows) {
        const bool textTarget = row.expected.type == FT_STRING || row.expected.type == FT_MEMO;
        // A target that is not text gets exactly the size of its expected value, so one byte too
        // many already lands in the guard.
        const auto size = textTarget ? textRoom : std::int32_t(row.expected.bytes.size());
        const Converted result = convertInto(row.source, row.expected.type, size);
        EXPECT_EQ(result.status, ConversionStatus::Ok) << row.why;
        EXPECT_TRUE(result.guardIntact) << row.why;
        if (textTarget) {
            // Wrapped as a Converted so that both sides are decoded by the same text() and bytes
            // after the terminator do not count.
            Converted expected{ConversionStatus::Ok, row.expected.bytes, true};
            EXPECT_EQ(result.text(), expected.text()) << row.why;
        } else {
            EXPECT_EQ(result.bytes, row.expected.bytes) << row.why;
        }
    }
}

CountingObject::CountingObject() : object_{&operations} {}

CountingObject& CountingObject::of(platform::ComObject* self)
{
    // In a standard-layout class the first member has the address of the object, which is what
    // makes the cast below valid. A virtual function would break this.
    static_assert(std::is_standard_layout_v<CountingObject>);
    return *reinterpret_cast<CountingObject*>(self);
}

std::uint32_t FIELDDEF_COM_CALL CountingObject::addReference(platform::ComObject* self)
{
    return std::uint32_t(++of(self).references_);
}

// Reaching zero deletes nothing: the object belongs to the test that declared it.
std::uint32_t FIELDDEF_COM_CALL CountingObject::releaseReference(platform::ComObject* self)
{
    return std::uint32_t(--of(self).references_);
}

// The block comes back unlocked and stays allocated; ValueTest counts blocks that a test leaves
// over.
platform::GlobalHandle makeBlob(const std::vector<unsigned char>& bytes)
{
    platform::GlobalHandle handle = platform::allocateSharedGlobal(bytes.size());
    if (void* block = platform::lockGlobal(handle)) {
        std::memcpy(block, bytes.data(), bytes.size());
        platform::unlockGlobal(handle);
    }
    return handle;
}

std::vector<unsigned char> blobBytes(platform::GlobalHandle handle)
{
    std::vector<unsigned char> bytes;
    if (const void* block = platform::lockGlobal(handle)) {
        const auto* first = static_cast<const unsigned char*>(block);
        // The length is the block's own size, as the handle carries no other. A block that cannot
        // be locked gives an empty vector.
        bytes.assign(first, first + platform::globalSize(handle));
        platform::unlockGlobal(handle);
    }
    return bytes;
}

} // namespace fielddef::testing
