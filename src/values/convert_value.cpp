/*
 * Converts one value from a field type to another in a block the caller supplies. convertValue
 * only turns a failed allocation into a status; convert checks the arguments, unifies the type
 * codes, copies when both types are then equal, and otherwise lets convertByTarget pick the
 * converter by the target. The checks have to come first, because the converters for fixed-size
 * targets write without testing the pointer or the room. Narrow text is widened on the way, so the
 * converters see UTF-16 only.
 */
#include "values/converters.h"
#include "values/text_output.h"
#include "values/type_groups.h"
#include "values/value_operations.h"

#include "platform/text.h"

#include <cstring>
#include <new>
#include <string>

namespace fielddef {
namespace {

std::u16string fromNarrow(const void* source)
{
    const auto* bytes = static_cast<const char*>(source);
    return platform::fromAnsi(bytes, std::strlen(bytes));
}

// The source type is left to the chosen converter, which itself answers Unsupported for a source
// it cannot read. Only the text target needs destinationSize, as convert has already checked the
// room for the others.
ConversionStatus convertByTarget(const void* source, FieldType sourceType, void* destination, FieldType targetType,
                                 std::int32_t destinationSize)
{
    switch (targetType) {
    case FT_INT8:
    case FT_UINT8:
    case FT_INT16:
    case FT_UINT16:
    case FT_INT32:
    case FT_UINT32:
    case FT_BOOL:
    case FT_INT64:
    case FT_UINT64:
        return convertToInteger(source, sourceType, destination, targetType);
    case FT_NUMBER:
        return convertToNumber(source, sourceType, destination);
    case FT_CURRENCY:
        return convertToCurrency(source, sourceType, destination);
    case FT_DATE:
    case FT_TIME:
    case FT_DATETIME:
        return convertToDateTime(source, sourceType, destination, targetType);
    case FT_DECIMAL:
        return convertToDecimal(source, sourceType, destination);
    case FT_STRING:
        return formatAsText(source, sourceType, destination, destinationSize);
    default:
        return ConversionStatus::Unsupported;
    }
}

ConversionStatus convert(const void* source, FieldType sourceType, std::uint32_t flags, void* destination,
                         FieldType targetType, std::int32_t destinationSize)
{
    if (!source || targetType == FT_BLOB || targetType == FT_NONE)
        return ConversionStatus::InvalidArgument;
    sourceType = unifiedType(sourceType);
    targetType = unifiedType(targetType);
    const bool narrowSource = sourceType == FT_STRING && (flags & narrowText) != 0;

    // The size is tested before the pointer: FT_DATE needs 12 bytes, so a null destination with
    // size 0 gives BufferTooSmall and one with size 12 gives InvalidArgument. Text targets skip
    // both tests.
    const std::int32_t fixedSize = targetType == FT_STRING ? 0 : storageSize(targetType);
    if (fixedSize != 0) {
        if (destinationSize < fixedSize)
            return ConversionStatus::BufferTooSmall;
        if (!destination)
            return ConversionStatus::InvalidArgument;
    }

    if (sourceType == targetType) {
        if (!isAssignedType(sourceType)) // nothing to copy is no success
            return ConversionStatus::Unsupported;
        if (narrowSource) {
            const std::u16string text = fromNarrow(source);
            writeText(text.c_str(), text.size(), destination, destinationSize);
        } else if (sourceType == FT_STRING) {
            const auto* text = static_cast<const char16_t*>(source);
            writeText(text, std::char_traits<char16_t>::length(text), destination, destinationSize);
        } else {
            // For an object this also adds a reference, which the destination then owns. A blob
            // target was refused above.
            copyValueInto(source, destination, sourceType);
        }
        return ConversionStatus::Ok;
    }

    if (narrowSource) {
        // The widened text is a local that must live until the converter returns, since the
        // converter gets a pointer into it.
        const std::u16string text = fromNarrow(source);
        return convertByTarget(text.c_str(), sourceType, destination, targetType, destinationSize);
    }
    return convertByTarget(source, sourceType, destination, targetType, destinationSize);
}

} // namespace

ConversionStatus convertValue(const void* source, FieldType sourceType, std::uint32_t flags, void* destination,
                              FieldType targetType, std::int32_t destinationSize)
{
    try {
        return convert(source, sourceType, flags, destination, targetType, destinationSize);
    } catch (const std::bad_alloc&) { // only the working copies of a text can fail
        return ConversionStatus::OutOfMemory;
    }
}

} // namespace fielddef
