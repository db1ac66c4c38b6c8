#include "values/converters.h"
#include "values/memory_form.h"
#include "values/number_reading.h"

#include "platform/number_text.h"
#include "platform/text.h"

#include <string>

namespace fielddef {
namespace {

// The double nearest 0.0001: multiplying by it, rather than dividing by
// 10000, is what fixes the last bit of the result.
constexpr double currencyUnit = 0.0001;

// In its ANSI form, as the C runtime reads it: a text that is not a number
// reads as 0.
double parseNumber(const char16_t* text)
{
    const std::string ansi = platform::toAnsi(text, std::char_traits<char16_t>::length(text));
    return platform::readNumber(ansi.c_str());
}

} // namespace

ConversionStatus convertToNumber(const void* source, FieldType sourceType, void* destination)
{
    double number = 0;
    switch (sourceType) {
    case FT_CURRENCY:
        number = double(loadValue<std::int64_t>(source)) * currencyUnit;
        break;
    case FT_UINT64:
        number = double(loadValue<std::uint64_t>(source));
        break;
    case FT_STRING:
        number = parseNumber(static_cast<const char16_t*>(source));
        break;
    case FT_DECIMAL:
        number = platform::decimalToDouble(loadValue<DecimalValue>(source)).value_or(0.0);
        break;
    default: {
        const auto whole = readWholeNumber(source, sourceType);
        if (!whole)
            return ConversionStatus::Unsupported;
        number = double(*whole);
        break;
    }
    }
    storeValue(destination, number);
    return ConversionStatus::Ok;
}

} // namespace fielddef
