/*
 * Turns a value in its memory form into a signed 64-bit integer, picked by its type code.
 * readAsInteger deals with the types that need a real conversion, such as doubles, currency, text
 * and decimals, and hands the rest to readWholeNumber, which loads the stored bits at their own
 * width and sign. An empty optional from readWholeNumber marks a type it does not read, whereas a
 * double or decimal out of range still gives a number.
 */
#include "values/number_reading.h"

#include "values/memory_form.h"

#include "platform/number_text.h"

#include <limits>

namespace fielddef {
namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// Sign and magnitude arrive apart. A magnitude above int64Max gives 0, and so does -2^63, whose
// magnitude is one too large; a missing integer part gives 0 too.
std::int64_t integerPartOf(const DecimalValue& decimal)
{
    const auto integer = platform::decimalIntegerPart(decimal);
    if (!integer || integer->high != 0 || integer->low > std::uint64_t(int64Max))
        return 0;
    const auto magnitude = std::int64_t(integer->low);
    return integer->sign != 0 ? -magnitude : magnitude;
}

} // namespace

std::int64_t truncateToInt64(double number) noexcept
{
    // Both bounds are exact doubles; a NaN fails the test.
    if (number >= -9223372036854775808.0 && number < 9223372036854775808.0)
        return std::int64_t(number);
    return int64Min;
}

std::optional<std::int64_t> readWholeNumber(const void* source, FieldType type) noexcept
{
    switch (type) {
    case FT_INT8:
        return loadValue<std::int8_t>(source);
    case FT_UINT8:
        return loadValue<std::uint8_t>(source);
    case FT_INT16:
    case FT_BOOL:
        return loadValue<std::int16_t>(source);
    case FT_UINT16:
        return loadValue<std::uint16_t>(source);
    case FT_INT32:
    case FT_RAW32:
        return loadValue<std::int32_t>(source);
    case FT_UINT32:
        return loadValue<std::uint32_t>(source);
    case FT_INT64:
    case FT_UINT64:
        // An FT_UINT64 of 2^63 or more comes out negative, because its bits are taken as signed.
        return loadValue<std::int64_t>(source);
    case FT_OBJECT:
        return loadValue<std::intptr_t>(source);
    case FT_DATE:
    case FT_DATETIME:
        return loadValue<DateTimeValue>(source).day;
    case FT_TIME:
        return loadValue<DateTimeValue>(source).second;
    default:
        return std::nullopt;
    }
}

std::optional<std::int64_t> readAsInteger(const void* source, FieldType type) noexcept
{
    switch (type) {
    case FT_BOOL:
        // A stored 0xFFFF gives 1 here but -1 through readWholeNumber.
        return loadValue<std::uint16_t>(source) != 0 ? 1 : 0;
    case FT_NUMBER:
        return truncateToInt64(loadValue<double>(source));
    case FT_CURRENCY:
        // Integer division drops the fraction toward zero, for negative amounts too.
        return loadValue<std::int64_t>(source) / currencyScale;
    case FT_STRING:
        return platform::readInteger(static_cast<const char16_t*>(source));
    case FT_DECIMAL:
        return integerPartOf(loadValue<DecimalValue>(source));
    default:
        return readWholeNumber(source, type);
    }
}

} // namespace fielddef
