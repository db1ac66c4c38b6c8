/*
 * Reads the source as one wide integer, then stores as many of its bytes as the target has. A
 * source that cannot be read leaves the destination untouched.
 */
#include "values/converters.h"
#include "values/memory_form.h"
#include "values/number_reading.h"

namespace fielddef {

// No range checks: a value too wide for the target keeps its low bits.
ConversionStatus convertToInteger(const void* source, FieldType sourceType, void* destination,
                                  FieldType targetType) noexcept
{
    const auto value = readAsInteger(source, sourceType);
    if (!value)
        return ConversionStatus::Unsupported;
    switch (targetType) {
    case FT_INT8:
    case FT_UINT8:
        // Signed and unsigned targets share a case because their bits are the same: 300 is stored
        // as 44 in either.
        storeValue(destination, std::uint8_t(*value));
        break;
    case FT_INT16:
    case FT_UINT16:
        storeValue(destination, std::uint16_t(*value));
        break;
    case FT_INT32:
    case FT_UINT32:
        storeValue(destination, std::uint32_t(*value));
        break;
    case FT_BOOL:
        // The whole value is tested before narrowing, so 65536 gives 1 although its low 16 bits
        // are 0.
        storeValue(destination, std::uint16_t(*value != 0 ? 1 : 0));
        break;
    default: // FT_INT64, FT_UINT64
        storeValue(destination, *value);
        break;
    }
    return ConversionStatus::Ok;
}

} // namespace fielddef
