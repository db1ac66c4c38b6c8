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

struct CountReading {
    std::int32_t length = 0; // 2 x n + 2
    LineFault fault = LineFault::None;
};

// The count is read as the C runtime reads an integer (sign, then digits
// up to the first non-digit, none giving 0); the text arrives trimmed.
CountReading readCount(const WString& countText)
{
    const char16_t* c = countText.Chars();
    if (*c == u'-')
        return {0, LineFault::NonPositiveCount}; // a negative count, or none at all
    if (*c == u'+')
        ++c;
    std::int64_t count = 0;
    for (; *c >= u'0' && *c <= u'9'; ++c) {
        count = count * 10 + (*c - u'0');
        if (count > maxCount)
            return {0, LineFault::CountTooLarge};
    }
    if (count <= 0)
        return {0, LineFault::NonPositiveCount};
    return {std::int32_t(2 * count + 2), LineFault::None};
}

} // namespace

LineVerdict checkDefinitionLine(const WString& line)
{
    LineVerdict verdict;
    WString comment;
    const bool hasComment = SplitAt(line, commentStart, verdict.content, comment, true);
    verdict.content.Trim();
    if (verdict.content.IsEmpty()) {
        verdict.kind = hasComment ? LineKind::Comment : LineKind::Blank;
        return verdict;
    }

    const auto drop = [&verdict](LineFault fault) {
        verdict.kind = LineKind::Dropped;
        verdict.fault = fault;
        return verdict;
    };

    WString rest;
    if (!SplitAt(verdict.content, tab, verdict.name, rest, true))
        return drop(LineFault::NoTab);
    verdict.name.Trim();
    rest.Trim();
    if (verdict.name.IsEmpty())
        return drop(LineFault::EmptyName);

    verdict.typeText = nextColumn(rest);
    if (verdict.typeText.IsEmpty())
        return drop(LineFault::EmptyType);
    const FieldType type = keywordToFieldType(verdict.typeText);
    if (type == FT_NONE)
        return drop(LineFault::UnknownType);

    std::int32_t length = 0;
    if (type == FT_STRING) {
        verdict.countText = nextColumn(rest);
        if (verdict.countText.IsEmpty())
            return drop(LineFault::MissingCount);
        const CountReading count = readCount(verdict.countText);
        if (count.fault != LineFault::None)
            return drop(count.fault);
        length = count.length;
    }

    verdict.kind = LineKind::Field;
    // what follows a further TAB is ignored
    verdict.accepted = DefinitionLine{FieldDef{verdict.name, type, length}, nextColumn(rest)};
    return verdict;
}

} // namespace fielddef
