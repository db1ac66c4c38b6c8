/*
 * Tells how large a block a conversion needs, and makes such blocks. convertToNew asks
 * convertedSize for the size, allocates a zeroed block and has convertValue fill it; the block
 * then belongs to the caller, who returns it through freeConverted. UTF-16 text going to a text
 * type skips these steps and is copied directly. The size is the storage size for a fixed-size
 * target, counted for a text source, and otherwise a ceiling of 128 bytes unless the exact size is
 * asked for.
 */
#include "values/type_groups.h"
#include "values/value_operations.h"

#include "platform/memory.h"
#include "platform/text.h"

#include <cstring>
#include <new>
#include <string>

namespace fielddef {
namespace {

// A value of a non-text type written as text takes at most this, terminator included.
constexpr std::int32_t textBlockSize = 128;

// Narrow text is converted just to be counted, since its bytes and its UTF-16 units can differ in
// number. That working copy is why this may throw std::bad_alloc.
std::size_t unitsOfText(const void* source, std::uint32_t flags)
{
    if ((flags & narrowText) == 0)
        return std::char_traits<char16_t>::length(static_cast<const char16_t*>(source));
    const auto* bytes = static_cast<const char*>(source);
    return platform::fromAnsi(bytes, std::strlen(bytes)).size();
}

// Measures by converting into a scratch buffer of 64 units, the 128 bytes of textBlockSize. A
// result of five characters gives 2 * 5 + 2 = 12 bytes. On failure size is left as it was.
ConversionStatus exactTextSizeOf(const void* source, FieldType sourceType, std::uint32_t flags, FieldType targetType,
                                 std::int32_t& size)
{
    char16_t working[textBlockSize / 2] = {};
    const ConversionStatus status = convertValue(source, sourceType, flags, working, targetType, textBlockSize);
    if (status == ConversionStatus::Ok)
        size = std::int32_t(2 * std::char_traits<char16_t>::length(working) + 2);
    return status;
}

} // namespace

ConversionStatus convertedSize(const void* source, FieldType sourceType, std::uint32_t flags, FieldType targetType,
                               std::int32_t* size, std::uint16_t exactTextSize)
{
    if (!size)
        return ConversionStatus::InvalidArgument;
    *size = 0;
    if (!source || targetType == FT_BLOB || targetType == FT_NONE)
        return ConversionStatus::InvalidArgument;
    // Only the target counts here, so a source that cannot be converted to it still gets a size
    // and is refused later by convertValue.
    if (const std::int32_t fixed = storageSize(targetType); fixed != 0) {
        *size = fixed;
        return ConversionStatus::Ok;
    }
    // A text target, code 12 or an unassigned code.
    if (isTextType(sourceType)) {
        try {
            *size = std::int32_t(2 * unitsOfText(source, flags) + 2);
        } catch (const std::bad_alloc&) {
            return ConversionStatus::OutOfMemory;
        }
        return ConversionStatus::Ok;
    }
    if (!exactTextSize) {
        *size = textBlockSize;
        return ConversionStatus::Ok;
    }
    return exactTextSizeOf(source, sourceType, flags, targetType, *size);
}

ConversionStatus convertToNew(const void* source, FieldType sourceType, std::uint32_t flags, void** result,
                              FieldType targetType)
{
    if (!result)
        return ConversionStatus::InvalidArgument;
    *result = nullptr;
    if (isTextType(sourceType) && isTextType(targetType) && (flags & narrowText) == 0) {
        // A missing text is no error on this path: the result is null with Ok. On the path below,
        // a null source gives InvalidArgument.
        if (!source)
            return ConversionStatus::Ok;
        *result = platform::allocateTextCopy(static_cast<const char16_t*>(source));
        return *result ? ConversionStatus::Ok : ConversionStatus::OutOfMemory;
    }
    std::int32_t size = 0;
    ConversionStatus status = convertedSize(source, sourceType, flags, targetType, &size, 0);
    if (status != ConversionStatus::Ok)
        return status;
    void* block = platform::allocateZeroedBlock(std::size_t(size));
    if (!block)
        return ConversionStatus::OutOfMemory;
    status = convertValue(source, sourceType, flags, block, targetType, size);
    if (status != ConversionStatus::Ok) {
        // *result is still null here, so a failed call leaves the caller nothing to free.
        platform::freeBlock(block);
        return status;
    }
    *result = block;
    return ConversionStatus::Ok;
}

ConversionStatus freeConverted(void* block) noexcept
{
    platform::freeBlock(block);
    return ConversionStatus::Ok;
}

} // namespace fielddef
