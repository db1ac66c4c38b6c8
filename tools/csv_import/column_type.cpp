#include "column_type.h"

#include "field_row.h"
#include "sample_reading.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

// Narrowest first: a long reads as a number too, and a date as a datetime.
constexpr FieldType candidates[] = {FT_INT32, FT_NUMBER, FT_DATE, FT_DATETIME, FT_TIME, FT_BOOL};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool hasLeadingZero(const std::u16string& value)
{
    const std::size_t at = !value.empty() && (value[0] == u'-' || value[0] == u'+') ? 1 : 0;
    return value.size() >= at + 2 && value[at] == u'0' && isDigit(value[at + 1]);
}

bool holds(FieldType type, const std::u16string& value)
{
    if ((type == FT_INT32 || type == FT_NUMBER) && hasLeadingZero(value))
        return false;
    return !checker::sampleProblem(FieldDef{WString(), type, 0}, value).has_value();
}

} // namespace

const char16_t* guessedKeyword(const std::vector<std::u16string>& values)
{
    const bool anyValue = std::any_of(values.begin(), values.end(), [](const std::u16string& v) { return !v.empty(); });
    if (anyValue) {
        for (const FieldType type : candidates)
            if (std::all_of(values.begin(), values.end(), [type](const std::u16string& v) { return holds(type, v); }))
                return keywordFor(type);
    }
    return keywordFor(FT_STRING);
}

} // namespace fielddef::tool
