/*
 * Turns the reader's fault for a dropped line into a message and, where there is advice to give, a
 * hint. explainDroppedLine first looks for an empty column in the line as written, because
 * trimming can make the reader's fault point at the wrong column. Otherwise the fault selects the
 * text, with helpers for an unknown type and for a length that is not positive.
 */
#include "line_explanation.h"

#include "checker_text.h"
#include "definitions/field_keywords.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace fielddef::checker {
namespace {

// Type names from other tools that designers type out of habit.
struct CommonMistake {
    const char16_t* typed;
    const char16_t* meant;
};
constexpr CommonMistake commonMistakes[] = {
    {u"integer", u"long"}, {u"int", u"long"},       {u"double", u"number"},  {u"float", u"number"},
    {u"real", u"number"},  {u"decimal", u"number"}, {u"numeric", u"number"}, {u"text", u"string"},
    {u"varchar", u"string"},
};

const char16_t* meantKeyword(std::u16string_view typeText)
{
    // Lower-casing lets "INT" match "int" and suggest "long". The whole word must match, and a
    // word not in the table gives null, so that no suggestion is made.
    const std::u16string typed = asciiLowerCase(std::u16string(typeText));
    for (const CommonMistake& mistake : commonMistakes)
        if (typed == mistake.typed)
            return mistake.meant;
    return nullptr;
}

bool startsWithDigit(const std::u16string& s)
{
    // One leading sign is skipped: "-5" counts as a number, while a lone "+" and an empty text do
    // not.
    const std::size_t at = !s.empty() && (s[0] == u'+' || s[0] == u'-') ? 1 : 0;
    return at < s.size() && s[at] >= u'0' && s[at] <= u'9';
}

Explanation unknownType(const LineVerdict& verdict)
{
    const std::u16string typed(verdict.typeText);
    Explanation explanation{u"'" + typed + u"' is not a type keyword", u"the type keywords are: " + keywordList()};
    // The suggestion goes in front of the full list: 'Integer' gives "for 'Integer' write 'long';
    // the type keywords are: ...".
    if (const char16_t* meant = meantKeyword(verdict.typeText))
        explanation.hint = u"for '" + typed + u"' write '" + meant + u"'; " + explanation.hint;
    return explanation;
}

// The reader trims a line before it cuts the columns, so an empty name or
// type column never reaches it as such: the next column moves up, or the
// TABs around a lone column go with the blanks. Only the line as written
// shows the empty column.
std::optional<Explanation> emptyColumn(const LineVerdict& verdict)
{
    // Text from the first ";" on is left out, so a TAB found only there does not count as a column
    // separator. Without a ";" the whole line is kept.
    const std::u16string_view written = verdict.line.substr(0, verdict.line.find(u';'));
    const std::size_t tab = written.find(u'\t');
    if (tab == std::u16string_view::npos)
        return std::nullopt;
    const std::u16string_view beforeTheTab = written.substr(0, tab);
    // Also true when the TAB is the very first character, as all_of holds for an empty range.
    const bool nothingBeforeTheTab = std::all_of(beforeTheTab.begin(), beforeTheTab.end(), WString::IsBlank);
    // The keyword test tells a missing name from a mere indent. In "TAB string TAB 20" the trimmed
    // line starts with "string", which is then taken as the name; an indented "Customer" is no
    // keyword and is not reported here.
    if (nothingBeforeTheTab && keywordToFieldType(verdict.name) != FT_NONE)
        return Explanation{u"the name is empty",
                           u"nothing stands before the first TAB, so the type '" + std::u16string(verdict.name) +
                               u"' was read as the name"};
    // The written line has a TAB but the trimmed one has none, as in "Name TAB", so the TAB stood
    // at an edge with no type beside it.
    if (verdict.fault == LineFault::NoTab)
        return Explanation{u"the type is empty", u"the type keywords are: " + keywordList()};
    return std::nullopt;
}

Explanation nonPositiveCount(const LineVerdict& verdict)
{
    const std::u16string count(verdict.countText);
    // Text such as "Smith" is more likely the sample moved up into the length's place, whereas "0"
    // or "-5" was meant as a length and gets the other message.
    if (!startsWithDigit(count))
        return {u"the length column is missing, so '" + count + u"' was read as the length",
                u"a string needs its number of characters after the type: name TAB string TAB 20 TAB sample"};
    return {u"the length '" + count + u"' is not a positive number of characters", {}};
}

} // namespace

std::u16string keywordList()
{
    std::u16string list;
    // The keyword array ends with a null pointer, not with a count.
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
        list += (list.empty() ? u"" : u", ") + std::u16string(*keyword);
    return list;
}

Explanation explainDroppedLine(const LineVerdict& verdict)
{
    // Has to come before the switch, or a line without a name would be explained by a fault in the
    // columns that moved up.
    if (auto explanation = emptyColumn(verdict))
        return std::move(*explanation);
    switch (verdict.fault) {
    case LineFault::NoTab:
        // Spaces suggest columns lined up by hand, as in "Name string 20", so the message names
        // them; a single word gets the general advice.
        if (verdict.content.find(u' ') != std::u16string_view::npos)
            return {u"no TAB on this line, but spaces", u"the columns must be separated by TAB characters, not spaces"};
        return {u"no TAB on this line", u"a field needs at least a name, a TAB and a type"};
    case LineFault::UnknownType: return unknownType(verdict);
    case LineFault::MissingCount:
        return {u"a string needs a length, but the line ends after the type",
                u"write the number of characters after the type: name TAB string TAB 20 TAB sample"};
    case LineFault::NonPositiveCount: return nonPositiveCount(verdict);
    case LineFault::CountTooLarge:
        return {u"the length '" + std::u16string(verdict.countText) + u"' is too large (at most 1073741822 characters)", {}};
    // A verdict without a fault yields an empty explanation; callers are expected to pass dropped
    // lines.
    case LineFault::None: break;
    }
    return {};
}

} // namespace fielddef::checker
