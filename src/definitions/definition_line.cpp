#include "definitions/definition_line.h"

#include "definitions/field_keywords.h"

#include <cstdint>
#include <limits>

namespace fielddef {
namespace {

constexpr char16_t tab = u'\t';
constexpr char16_t commentStart = u';';

// The largest count whose byte length 2 x n + 2 still fits a signed 32-bit value.
constexpr std::int64_t maxCount = (std::numeric_limits<std::int32_t>::max() - 2) / 2;

// The columns are cut as views of the line: only the name and the sample
// that are kept become strings of their own.
std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && WString::IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && WString::IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts the next column off `rest` at its first TAB and trims both.
std::u16string_view nextColumn(std::u16string_view& rest)
{
    const std::size_t at = rest.find(tab);
    const std::u16string_view column = trimmed(rest.substr(0, at));
    rest = at == std::u16string_view::npos ? std::u16string_view() : trimmed(rest.substr(at + 1));
    return column;
}

WString textOf(std::u16string_view column)
{
    return column.empty() ? WString() : WString(column.data(), int(column.size()));
}

// The count is read as the C runtime reads an integer (sign, then digits
// up to the first non-digit, none giving 0); the text arrives trimmed.
std::optional<std::int32_t> stringLength(std::u16string_view countText)
{
    if (countText.front() == u'-')
        return std::nullopt; // a negative count, or none at all
    if (countText.front() == u'+')
        countText.remove_prefix(1);
    std::int64_t count = 0;
    for (const char16_t c : countText) {
        if (c < u'0' || c > u'9')
            break;
        count = count * 10 + (c - u'0');
        if (count > maxCount)
            return std::nullopt;
    }
    if (count <= 0)
        return std::nullopt;
    return std::int32_t(2 * count + 2);
}

} // namespace

std::optional<DefinitionLine> parseDefinitionLine(std::u16string_view line)
{
    std::u16string_view rest = trimmed(line.substr(0, line.find(commentStart)));
    if (rest.find(tab) == std::u16string_view::npos)
        return std::nullopt; // blank, a comment, or a name with nothing after it

    const std::u16string_view name = nextColumn(rest);
    if (name.empty())
        return std::nullopt;

    const std::u16string_view typeText = nextColumn(rest);
    if (typeText.empty())
        return std::nullopt;
    const FieldType type = keywordToFieldType(typeText);
    if (type == FT_NONE)
        return std::nullopt;

    std::int32_t length = 0;
    if (type == FT_STRING) {
        const std::u16string_view countText = nextColumn(rest);
        if (countText.empty())
            return std::nullopt;
        const std::optional<std::int32_t> declared = stringLength(countText);
        if (!declared)
            return std::nullopt;
        length = *declared;
    }

    const std::u16string_view sample = nextColumn(rest); // what follows a further TAB is ignored
    return DefinitionLine{FieldDef{textOf(name), type, length}, textOf(sample)};
}

} // namespace fielddef
