// The conversion matrix on arbitrary type pairs, flags, values and
// destination sizes. The input: a byte choosing the source type, one
// choosing the target type, the flags byte, a byte choosing the destination
// size, then the bytes of the source value.
#include "fuzz_check.h"
#include "fuzz_input.h"

#include "platform/global_memory.h"
#include "platform/memory.h"
#include "values/type_groups.h"
#include "values/value_operations.h"
#include "values/value_samples.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fielddef;
namespace samples = fielddef::testing;
using samples::Converted;
using samples::Sample;
using samples::sentinelByte;

// Every assigned code, then codes just beside them and at the ends of the range.
constexpr std::array<FieldType, 31> typeChoices = {
    0,  1,  2,  3,   4,   5,   6,   7,   8,   9,   10,      11,      12,       13,         14,       15,
    16, 17, 18, 100, 101, 255, -1, 19, 99, 102, 254, 256, INT32_MIN, INT32_MAX, 256 + FT_STRING};

// Small sizes one by one, where the boundaries are; then a few others.
constexpr std::uint8_t firstSpecialSize = 0xF8;
constexpr std::array<std::int32_t, 8> specialSizes = {-1, -2, -7, INT32_MIN, 256, 301, 1024, 4096};

FieldType typeOf(std::uint8_t choice) { return typeChoices[choice % typeChoices.size()]; }

std::int32_t sizeOf(std::uint8_t choice)
{
    return choice < firstSpecialSize ? choice : specialSizes[choice - firstSpecialSize];
}

// The input's value in the memory form of its type: a text ends at its
// first NUL, a blob is a global block of the bytes, an object is a counting
// one, and a fixed-size value has exactly its storage size, so that reading
// past it is caught.
struct Source {
    Sample sample;
    platform::GlobalHandle blob = nullptr;
    samples::CountingObject object;

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    Source(FieldType type, std::uint8_t flags, std::vector<std::uint8_t> bytes)
    {
        sample.type = type;
        sample.flags = flags;
        if (isTextType(type) && (flags & narrowText) != 0) {
            bytes.push_back(0);
            sample.bytes = {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0) + 1};
        } else if (isTextType(type)) {
            std::u16string units;
            for (std::size_t i = 0; i + 1 < bytes.size() && (bytes[i] | bytes[i + 1]); i += 2)
                units.push_back(char16_t(bytes[i] | bytes[i + 1] << 8));
            sample.bytes = samples::text(units, type).bytes;
        } else if (type == FT_BLOB) {
            blob = samples::makeBlob(bytes);
            sample.bytes = samples::sampleOf(type, blob).bytes;
        } else if (type == FT_OBJECT) {
            platform::ComObject* pointer = bytes.empty() ? nullptr : object.pointer();
            sample.bytes = samples::sampleOf(type, pointer).bytes;
        } else if (storageSize(type) != 0) {
            bytes.resize(std::size_t(storageSize(type)));
            sample.bytes = bytes;
        } else {
            sample.bytes = bytes; // a code without a value: what the caller had
        }
    }
    ~Source() { platform::freeGlobal(blob); }

    [[nodiscard]] const void* data() const { return sample.bytes.empty() ? nullptr : sample.data(); }
    [[nodiscard]] bool holdsObject() const { return sample.type == FT_OBJECT && data() && loadPointer() != nullptr; }
    [[nodiscard]] platform::ComObject* loadPointer() const
    {
        platform::ComObject* pointer = nullptr;
        std::memcpy(&pointer, sample.data(), sizeof pointer);
        return pointer;
    }
};

bool fixedSizeTarget(FieldType target)
{
    return !isTextType(target) && target >= 0 && target <= FT_OBJECT && storageSize(target) != 0;
}

std::u16string textAt(const void* block, std::size_t maxUnits)
{
    std::u16string units;
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < maxUnits; ++i) {
        const char16_t unit = char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return units;
}

// What one conversion into a sentinel-filled destination must leave.
void checkConversion(const Source& source, FieldType target, std::int32_t size, const Converted& converted)
{
    using Status = ConversionStatus;
    FUZZ_REQUIRE(converted.guardIntact);
    const Status status = converted.status;
    FUZZ_REQUIRE(status == Status::Ok || status == Status::InvalidArgument || status == Status::Unsupported
                 || status == Status::BufferTooSmall);
    const bool invalid = !source.data() || target == FT_BLOB || target == FT_NONE;
    FUZZ_REQUIRE((status == Status::InvalidArgument) == invalid);
    const bool tooSmall = fixedSizeTarget(target) && size < storageSize(target);
    FUZZ_REQUIRE((status == Status::BufferTooSmall) == (!invalid && tooSmall));
    if (status != Status::Ok)
        return;

    const std::size_t used = converted.bytes.size();
    if (isTextType(target)) {
        // n whole units: the text, NULs after it, the last unit NUL; no byte past them.
        const std::size_t units = used / 2;
        for (std::size_t i = converted.text().size(); i < units; ++i)
            FUZZ_REQUIRE(converted.bytes[2 * i] == 0 && converted.bytes[2 * i + 1] == 0);
        FUZZ_REQUIRE(units == 0 || converted.text().size() < units);
        if (used % 2 != 0)
            FUZZ_REQUIRE(converted.bytes[used - 1] == sentinelByte);
    } else {
        const std::size_t stored = std::size_t(storageSize(target));
        FUZZ_REQUIRE(stored <= used);
        for (std::size_t i = stored; i < used; ++i)
            FUZZ_REQUIRE(converted.bytes[i] == sentinelByte);
        if (unifiedType(source.sample.type) == target)
            FUZZ_REQUIRE(std::equal(converted.bytes.begin(), converted.bytes.begin() + std::ptrdiff_t(stored),
                                    source.sample.bytes.begin()));
    }
}

// convertedSize gives what convertValue needs, and convertToNew makes
// what convertValue writes into a block of that size.
void checkConvertedBlock(const Source& source, FieldType target, int& objectCopies)
{
    const Sample& sample = source.sample;
    std::int32_t size = -1;
    const ConversionStatus sized = convertedSize(source.data(), sample.type, sample.flags, target, &size, 0);
    std::int32_t exactSize = -1;
    const ConversionStatus exactSized = convertedSize(source.data(), sample.type, sample.flags, target, &exactSize, 1);
    FUZZ_REQUIRE(sized == ConversionStatus::Ok || size == 0);
    if (exactSized == ConversionStatus::Ok && isTextType(target)) {
        const Converted exact = samples::convertInto(sample, target, exactSize);
        if (exact.status == ConversionStatus::Ok)
            FUZZ_REQUIRE(exact.text().size() * 2 + 2 == std::size_t(exactSize));
    }

    void* block = reinterpret_cast<void*>(std::uintptr_t(0x5555));
    const ConversionStatus made = convertToNew(source.data(), sample.type, sample.flags, &block, target);
    if (sized != ConversionStatus::Ok)
        FUZZ_REQUIRE(made == sized);
    if (made != ConversionStatus::Ok) {
        FUZZ_REQUIRE(block == nullptr || made == sized);
        return;
    }
    FUZZ_REQUIRE(block != nullptr);
    const bool textCopy = isTextType(sample.type) && isTextType(target) && (sample.flags & narrowText) == 0;
    if (textCopy) {
        FUZZ_REQUIRE(textAt(block, sample.bytes.size() / 2) == textAt(sample.data(), sample.bytes.size() / 2));
    } else {
        const Converted direct = samples::convertInto(sample, target, size);
        FUZZ_REQUIRE(direct.status == ConversionStatus::Ok);
        if (isTextType(target))
            FUZZ_REQUIRE(textAt(block, std::size_t(size) / 2) == direct.text());
        else
            FUZZ_REQUIRE(std::memcmp(block, direct.bytes.data(), std::size_t(storageSize(target))) == 0);
        objectCopies += source.holdsObject() && target == FT_OBJECT ? 2 : 0;
    }
    (void)freeConverted(block);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const long blocksBefore = platform::outstandingBlocks();
    const long globalsBefore = platform::outstandingGlobalBlocks();
    fuzzing::FuzzInput input(data, size);
    const FieldType sourceType = typeOf(input.byte());
    const FieldType target = typeOf(input.byte());
    const std::uint8_t flags = input.byte();
    const std::int32_t destinationSize = sizeOf(input.byte());
    {
        const Source source(sourceType, flags, input.rest());
        int objectCopies = 0; // each holds a reference, as an object value does

        const Converted converted = samples::convertInto(source.sample, target, destinationSize);
        checkConversion(source, target, destinationSize, converted);
        if (converted.status == ConversionStatus::Ok && source.holdsObject() && target == FT_OBJECT)
            ++objectCopies;

        // With no destination at all nothing can be written.
        const ConversionStatus nowhere =
            convertValue(source.data(), sourceType, flags, nullptr, target, destinationSize);
        FUZZ_REQUIRE(nowhere != ConversionStatus::Ok || !fixedSizeTarget(target));

        checkConvertedBlock(source, target, objectCopies);
        if (source.holdsObject())
            FUZZ_REQUIRE(source.object.references() == 1 + objectCopies);
    }
    FUZZ_REQUIRE(platform::outstandingBlocks() == blocksBefore);
    FUZZ_REQUIRE(platform::outstandingGlobalBlocks() == globalsBefore);
    return 0;
}
