#include "dropped_line.h"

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
    const std::u16string typed = asciiLowerCase(std::u16string(typeText));
    for (const CommonMistake& mistake : commonMistakes)
        if (typed == mistake.typed)
            return mistake.meant;
    return nullptr;
}

bool startsWithDigit(std::u16string_view s)
{
    const std::size_t at = !s.empty() && (s[0] == u'+' || s[0] == u'-') ? 1 : 0;
    return at < s.size() && s[at] >= u'0' && s[at] <= u'9';
}

// Builds the finding of one dropped line.
class DroppedLine {
public:
    DroppedLine(const LineVerdict& verdict, std::size_t number) : verdict_(verdict), number_(number) {}

    Finding finding(Rule rule, std::u16string_view at, std::u16string message, std::u16string hint = {}) const
    {
        return Finding{rule, number_, columnIn(verdict_.line, at), std::move(message), std::move(hint)};
    }

    Finding unknownType() const
    {
        const std::u16string typed(verdict_.typeText);
        const std::u16string keywords = u"the type keywords are: " + keywordList();
        if (const char16_t* meant = meantKeyword(verdict_.typeText))
            return finding(Rule::DroppedForeignType, verdict_.typeText, u"'" + typed + u"' is not a type keyword",
                           u"for '" + typed + u"' write '" + meant + u"'; " + keywords);
        return finding(Rule::DroppedUnknownType, verdict_.typeText, u"'" + typed + u"' is not a type keyword", keywords);
    }

    // The reader trims a line before it cuts the columns, so an empty name
    // or type column never reaches it as such: the next column moves up, or
    // the TABs around a lone column go with the blanks. Only the line as
    // written shows the empty column.
    std::optional<Finding> emptyColumn() const
    {
        const std::u16string_view written = verdict_.line.substr(0, verdict_.line.find(u';'));
        const std::size_t tab = written.find(u'\t');
        if (tab == std::u16string_view::npos)
            return std::nullopt;
        const std::u16string_view beforeTheTab = written.substr(0, tab);
        const bool nothingBeforeTheTab = std::all_of(beforeTheTab.begin(), beforeTheTab.end(), WString::IsBlank);
        if (nothingBeforeTheTab && keywordToFieldType(verdict_.name) != FT_NONE)
            return finding(Rule::DroppedEmptyName, written.substr(0, 1), u"the name is empty",
                           u"nothing stands before the first TAB, so the type '" + std::u16string(verdict_.name) +
                               u"' was read as the name");
        if (verdict_.fault == LineFault::NoTab)
            return finding(Rule::DroppedEmptyType, written.substr(tab + 1), u"the type is empty",
                           u"the type keywords are: " + keywordList());
        return std::nullopt;
    }

    Finding noTab() const
    {
        const std::size_t space = verdict_.content.find(u' ');
        if (space != std::u16string_view::npos)
            return finding(Rule::DroppedSpacesForTabs, verdict_.content.substr(space), u"no TAB on this line, but spaces",
                           u"the columns must be separated by TAB characters, not spaces");
        return finding(Rule::DroppedNoTab, verdict_.content, u"no TAB on this line",
                       u"a field needs at least a name, a TAB and a type");
    }

    Finding nonPositiveCount() const
    {
        const std::u16string count(verdict_.countText);
        if (!startsWithDigit(count))
            return finding(Rule::DroppedMissingLength, verdict_.countText,
                           u"the length column is missing, so '" + count + u"' was read as the length",
                           u"a string needs its number of characters after the type: name TAB string TAB 20 TAB sample");
        return finding(Rule::DroppedLengthNotPositive, verdict_.countText,
                       u"the length '" + count + u"' is not a positive number of characters");
    }

    Finding explain() const
    {
        if (auto empty = emptyColumn())
            return std::move(*empty);
        switch (verdict_.fault) {
        case LineFault::NoTab: return noTab();
        case LineFault::UnknownType: return unknownType();
        case LineFault::MissingCount:
            return finding(Rule::DroppedMissingLength, verdict_.typeText.substr(verdict_.typeText.size()),
                           u"a string needs a length, but the line ends after the type",
                           u"write the number of characters after the type: name TAB string TAB 20 TAB sample");
        case LineFault::NonPositiveCount: return nonPositiveCount();
        case LineFault::CountTooLarge:
            return finding(Rule::DroppedLengthTooLarge, verdict_.countText,
                           u"the length '" + std::u16string(verdict_.countText) +
                               u"' is too large (at most 1073741822 characters)");
        case LineFault::None: break;
        }
        return finding(Rule::DroppedNoTab, verdict_.content, u"the line was dropped");
    }

private:
    const LineVerdict& verdict_;
    std::size_t number_;
};

} // namespace

std::u16string keywordList()
{
    std::u16string list;
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
        list += (list.empty() ? u"" : u", ") + std::u16string(*keyword);
    return list;
}

Finding explainDroppedLine(const LineVerdict& verdict, std::size_t number) { return DroppedLine(verdict, number).explain(); }

} // namespace fielddef::checker
