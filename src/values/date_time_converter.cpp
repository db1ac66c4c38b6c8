#include "values/converters.h"
#include "values/memory_form.h"
#include "values/number_reading.h"

namespace fielddef {
namespace {

// A number source as the word it puts into a date or time; nothing for the
// date and time types themselves and for the refused sources.
std::optional<std::int32_t> numberAsWord(const void* source, FieldType sourceType)
{
    switch (sourceType) {
    case FT_DATE:
    case FT_TIME:
    case FT_DATETIME:
    case FT_BOOL:
    case FT_STRING: // text is never parsed into a date or time
    case FT_RAW32:
    case FT_OBJECT:
        return std::nullopt;
    default: {
        const auto number = readAsInteger(source, sourceType);
        if (!number)
            return std::nullopt;
        return std::int32_t(*number);
    }
    }
}

std::optional<DateTimeValue> asDateTime(const void* source, FieldType sourceType)
{
    switch (sourceType) {
    case FT_DATE:
    case FT_TIME:
    case FT_DATETIME:
        return loadValue<DateTimeValue>(source);
    default: {
        const auto day = numberAsWord(source, sourceType);
        if (!day)
            return std::nullopt;
        DateTimeValue value;
        value.day = *day;
        return value;
    }
    }
}

std::optional<DateTimeValue> asTime(const void* source, FieldType sourceType)
{
    DateTimeValue value;
    switch (sourceType) {
    case FT_TIME:
        return loadValue<DateTimeValue>(source);
    case FT_DATETIME:
        value = loadValue<DateTimeValue>(source);
        value.day = -1;
        return value;
    case FT_DATE: // a date alone is midnight
        value.second = 0;
        return value;
    default: {
        const auto second = numberAsWord(source, sourceType);
        if (!second)
            return std::nullopt;
        value.second = *second;
        return value;
    }
    }
}

} // namespace

ConversionStatus convertToDateTime(const void* source, FieldType sourceType, void* destination,
                                   FieldType targetType) noexcept
{
    auto value = targetType == FT_TIME ? asTime(source, sourceType) : asDateTime(source, sourceType);
    if (!value)
        return ConversionStatus::Unsupported;
    if (targetType == FT_DATE) { // a date keeps no time
        value->second = -1;
        value->nanosecond = 0;
    }
    storeValue(destination, *value);
    return ConversionStatus::Ok;
}

} // namespace fielddef
