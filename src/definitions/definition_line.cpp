#include "definitions/definition_line.h"

#include "definitions/field_keywords.h"
#include "foundation/split.h"

#include <cstdint>
#include <limits>

namespace fielddef {
namespace {

constexpr char16_t tab = u'\t';
constexpr char16_t commentStart = u';';

// The largest count whose byte length 2 x n + 2 still fits a signed 32-bit value.
constexpr std::int64_t maxCount = (std::numeric_limits<std::int32_t>::max() - 2) / 2;

// Cuts the next column off `rest` and trims both.
WString nextColumn(WString& rest)
{
    WString column;
    SplitAt(rest, tab, column, rest, true);
    column.Trim();
    rest.Trim();
    return column;
}

// The count is read as the C runtime reads an integer (sign, then digits
// up to the first non-digit, none giving 0); the text arrives trimmed.
std::optional<std::int32_t> stringLength(const WString& countText)
{
    const char16_t* c = countText.Chars();
    if (*c == u'-')
        return std::nullopt; // a negative count, or none at all
    if (*c == u'+')
        ++c;
    std::int64_t count = 0;
    for (; *c >= u'0' && *c <= u'9'; ++c) {
        count = count * 10 + (*c - u'0');
        if (count > maxCount)
            return std::nullopt;
    }
    if (count <= 0)
        return std::nullopt;
    return std::int32_t(2 * count + 2);
}

} // namespace

std::optional<DefinitionLine> parseDefinitionLine(const WString& line)
{
    WString rest;
    WString comment;
    SplitAt(line, commentStart, rest, comment, true);
    rest.Trim();
    if (rest.IsEmpty())
        return std::nullopt;

    WString name;
    if (!SplitAt(rest, tab, name, rest, true))
        return std::nullopt;
    name.Trim();
    rest.Trim();
    if (name.IsEmpty())
        return std::nullopt;

    const WString typeText = nextColumn(rest);
    if (typeText.IsEmpty())
        return std::nullopt;
    const FieldType type = keywordToFieldType(typeText);
    if (type == FT_NONE)
        return std::nullopt;

    std::int32_t length = 0;
    if (type == FT_STRING) {
        const WString countText = nextColumn(rest);
        if (countText.IsEmpty())
            return std::nullopt;
        const std::optional<std::int32_t> declared = stringLength(countText);
        if (!declared)
            return std::nullopt;
        length = *declared;
    }

    WString sample = nextColumn(rest); // what follows a further TAB is ignored
    return DefinitionLine{FieldDef{name, type, length}, sample};
}

} // namespace fielddef
