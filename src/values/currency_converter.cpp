/*
 * Turns a source into a 64-bit count of ten-thousandths. A double is scaled and rounded, text and
 * decimals go through the platform layer, and other sources are read as whole numbers and
 * multiplied by 10000. The result is stored only at the end, so a refused source leaves the
 * destination untouched.
 */
#include "values/converters.h"
#include "values/memory_form.h"
#include "values/number_reading.h"

#include <cmath>

namespace fielddef {
namespace {

// Scaled in unsigned arithmetic: an overflow wraps instead of being undefined.
std::int64_t scaled(std::int64_t whole) { return std::int64_t(std::uint64_t(whole) * std::uint64_t(currencyScale)); }

// Halves round upward: 0.00025 gives 3 ten-thousandths, -0.00025 gives -2.
std::int64_t roundedToCurrency(double number) { return truncateToInt64(std::floor(number * 10000.0 + 0.5)); }

} // namespace

ConversionStatus convertToCurrency(const void* source, FieldType sourceType, void* destination) noexcept
{
    std::int64_t currency = 0;
    switch (sourceType) {
    case FT_NUMBER:
        currency = roundedToCurrency(loadValue<double>(source));
        break;
    case FT_STRING:
        // Text that yields no currency value becomes 0 and still reports Ok.
        currency = platform::textToCurrency(static_cast<const char16_t*>(source)).value_or(0);
        break;
    case FT_DECIMAL:
        currency = platform::decimalToCurrency(loadValue<DecimalValue>(source)).value_or(0);
        break;
    default: {
        const auto whole = readWholeNumber(source, sourceType);
        if (!whole)
            return ConversionStatus::Unsupported;
        // A whole 3 becomes 30000.
        currency = scaled(*whole);
        break;
    }
    }
    storeValue(destination, currency);
    return ConversionStatus::Ok;
}

} // namespace fielddef
