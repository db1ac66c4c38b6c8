/*
 * Builds a decimal from a sign, a scale and an unsigned magnitude. Each path starts from
 * zeroDecimal, so the first word carries the decimal's variant type whatever the source was.
 * Integers and currency are placed into the fields directly, while doubles and text are converted
 * by the platform layer. A source that is not readable leaves the destination untouched.
 */
#include "values/converters.h"
#include "values/memory_form.h"
#include "values/number_reading.h"

namespace fielddef {
namespace {

constexpr std::uint8_t currencyDecimalPlaces = 4;

DecimalValue zeroDecimal()
{
    DecimalValue decimal;
    decimal.reserved = decimalVariantType;
    return decimal;
}

// The scale counts decimal places: a currency of -15000 with scale 4 gets the negative sign and
// low = 15000, which reads as -1.5.
DecimalValue fromSigned(std::int64_t value, std::uint8_t scale = 0)
{
    DecimalValue decimal = zeroDecimal();
    decimal.scale = scale;
    if (value < 0) {
        decimal.sign = platform::negativeDecimal;
        decimal.low = 0 - std::uint64_t(value); // the magnitude, also of the most negative value
    } else {
        decimal.low = std::uint64_t(value);
    }
    return decimal;
}

// Only what the platform computed: the first word stays the driver's own.
DecimalValue withValueOf(const std::optional<DecimalValue>& converted)
{
    DecimalValue decimal = zeroDecimal();
    // Without a converted value the result stays zero, so a double or text that the platform
    // cannot convert is stored as 0 with status Ok.
    if (converted) {
        decimal.scale = converted->scale;
        decimal.sign = converted->sign;
        decimal.high = converted->high;
        decimal.low = converted->low;
    }
    return decimal;
}

std::optional<DecimalValue> asDecimal(const void* source, FieldType sourceType)
{
    switch (sourceType) {
    // Read apart from the signed integers, because a value of 2^63 or more would turn negative in
    // fromSigned.
    case FT_UINT64: {
        DecimalValue decimal = zeroDecimal();
        decimal.low = loadValue<std::uint64_t>(source);
        return decimal;
    }
    case FT_CURRENCY:
        return fromSigned(loadValue<std::int64_t>(source), currencyDecimalPlaces);
    case FT_NUMBER:
        return withValueOf(platform::doubleToDecimal(loadValue<double>(source)));
    case FT_STRING:
        return withValueOf(platform::textToDecimal(static_cast<const char16_t*>(source)));
    default: {
        const auto whole = readWholeNumber(source, sourceType);
        if (!whole)
            return std::nullopt;
        return fromSigned(*whole);
    }
    }
}

} // namespace

ConversionStatus convertToDecimal(const void* source, FieldType sourceType, void* destination) noexcept
{
    const auto decimal = asDecimal(source, sourceType);
    if (!decimal)
        return ConversionStatus::Unsupported;
    storeValue(destination, *decimal);
    return ConversionStatus::Ok;
}

} // namespace fielddef
