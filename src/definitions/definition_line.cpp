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

// Cuts the next column off `rest` at its first TAB and trims both.
std::u16string_view nextColumn(std::u16string_view& rest)
{
    const std::size_t at = rest.find(tab);
    const std::u16string_view column = trimBlanks(rest.substr(0, at));
    rest = at == std::u16string_view::npos ? std::u16string_view() : trimBlanks(rest.substr(at + 1));
    return column;
}

WString textOf(std::u16string_view column)
{
    return column.empty() ? WString() : WString(column.data(), int(column.size()));
}

struct CountReading {
    std::int32_t length = 0; // 2 x n + 2
    LineFault fault = LineFault::None;
};

// The count is read as the C runtime reads an integer (sign, then digits
// up to the first non-digit, none giving 0); the text arrives trimmed.
CountReading readCount(std::u16string_view countText)
{
    if (countText.front() == u'-')
        return {0, LineFault::NonPositiveCount}; // a negative count, or none at all
    if (countText.front() == u'+')
        countText.remove_prefix(1);
    std::int64_t count = 0;
    for (const char16_t c : countText) {
        if (c < u'0' || c > u'9')
            break;
        count = count * 10 + (c - u'0');
        if (count > maxCount)
            return {0, LineFault::CountTooLarge};
    }
    if (count <= 0)
        return {0, LineFault::NonPositiveCount};
    return {std::int32_t(2 * count + 2), LineFault::None};
}

} // namespace

// The columns are cut as views of the line: only the name and the sample
// that are kept become strings of their own.
std::u16string_view trimBlanks(std::u16string_view text)
{
    while (!text.empty() && WString::IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && WString::IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

LineVerdict checkDefinitionLine(std::u16string_view line)
{
    LineVerdict verdict;
    verdict.line = line;
    const std::size_t commentAt = line.find(commentStart);
    verdict.content = trimBlanks(line.substr(0, commentAt));
    if (commentAt != std::u16string_view::npos)
        verdict.comment = line.substr(commentAt);
    if (verdict.content.empty()) {
        verdict.kind = commentAt != std::u16string_view::npos ? LineKind::Comment : LineKind::Blank;
        return verdict;
    }

    const auto drop = [&verdict](LineFault fault) {
        verdict.kind = LineKind::Dropped;
        verdict.fault = fault;
        return verdict;
    };

    std::u16string_view rest = verdict.content;
    if (rest.find(tab) == std::u16string_view::npos) {
        verdict.name = rest;
        return drop(LineFault::NoTab);
    }
    // Trimmed at both ends and holding a TAB, the content has text before
    // its first TAB and after it.
    verdict.name = nextColumn(rest);
    verdict.typeText = nextColumn(rest);
    const FieldType type = keywordToFieldType(verdict.typeText);
    if (type == FT_NONE)
        return drop(LineFault::UnknownType);

    std::int32_t length = 0;
    if (type == FT_STRING) {
        verdict.countText = nextColumn(rest);
        if (verdict.countText.empty())
            return drop(LineFault::MissingCount);
        const CountReading count = readCount(verdict.countText);
        if (count.fault != LineFault::None)
            return drop(count.fault);
        length = count.length;
    }

    verdict.kind = LineKind::Field;
    const std::u16string_view sample = nextColumn(rest); // what follows a further TAB is ignored
    verdict.accepted = DefinitionLine{FieldDef{textOf(verdict.name), type, length}, textOf(sample)};
    return verdict;
}

} // namespace fielddef
