/*
 * Maps a type code to the bytes its value takes in a block; the 0 of the default case tells the
 * conversion code that there is no fixed size to check or allocate, and handles and pointers count
 * by their own width, not by what they refer to.
 */
#include "values/field_type.h"

namespace fielddef {

std::int32_t storageSize(FieldType type) noexcept
{
    switch (type) {
    case FT_INT8:
    case FT_UINT8:
        return 1;
    case FT_INT16:
    case FT_UINT16:
    case FT_BOOL:
        return 2;
    case FT_INT32:
    case FT_UINT32:
    case FT_RAW32:
        return 4;
    case FT_NUMBER:
    case FT_CURRENCY:
    case FT_INT64:
    case FT_UINT64:
        return 8;
    case FT_DATE:
    case FT_TIME:
    case FT_DATETIME:
        return sizeof(DateTimeValue);
    case FT_DECIMAL:
        return sizeof(DecimalValue);
    case FT_BLOB:
        return sizeof(platform::GlobalHandle);
    case FT_OBJECT:
        return sizeof(platform::ComObject*);
    default: // texts, FT_NONE and unassigned codes
        return 0;
    }
}

} // namespace fielddef
