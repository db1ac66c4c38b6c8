#include "dropped_line.h"

#include "checker_text.h"
#include "column_titles.h"
#include "line_to_write.h"
#include "sample_reading.h"
#include "type_names.h"

#include "definitions/definition_grammar.h"
#include "definitions/field_keywords.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace fielddef::checker {
namespace {

constexpr std::u16string_view importHint =
    u"the line looks like a row of data, not a field: make the definition of a CSV file of data with "
    u"fielddef-import (fielddef-import FILE.csv)";
// What a spreadsheet's export separates its columns by, in the order a line
// is tried for them: the definition line's own separator first.
constexpr char16_t exportSeparators[] = {columnSeparator, u';', u','};

// Skips one sign, so "-5" and "+3" count as numbers while a lone "-" and an empty text do not.
// This separates a bad length from a column that was never meant as one.
bool startsWithDigit(std::u16string_view s)
{
    const std::size_t at = !s.empty() && (s[0] == u'+' || s[0] == u'-') ? 1 : 0;
    return at < s.size() && s[at] >= u'0' && s[at] <= u'9';
}

// Compares the whole text with each keyword, ignoring ASCII case, so "string(30)" is no match. The
// keyword list ends with a null pointer.
bool isKeyword(std::u16string_view text)
{
    const std::u16string lower = asciiLowerCase(std::u16string(text));
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
        if (lower == *keyword)
            return true;
    return false;
}

// The columns after the type, as the line holds them.
std::vector<std::u16string_view> afterTheType(std::u16string_view content)
{
    std::vector<std::u16string_view> columns = columnsAt(content, columnSeparator);
    columns.erase(columns.begin(), columns.begin() + std::ptrdiff_t(std::min<std::size_t>(2, columns.size())));
    return columns;
}

// Builds the finding of one dropped line: the first explanation that fits,
// the most particular first.
class DroppedLine {
public:
    DroppedLine(const LineVerdict& verdict, std::size_t number) : verdict_(verdict), number_(number) {}

    Finding explain() const
    {
        for (const auto explanation : {&DroppedLine::foreignComment, &DroppedLine::headerRow,
                                       &DroppedLine::separatedExport, &DroppedLine::emptyColumn})
            if (auto finding = (this->*explanation)())
                return std::move(*finding);
        switch (verdict_.fault) {
        case LineFault::NoTab: return noTab();
        case LineFault::UnknownType: return unknownType();
        case LineFault::MissingCount:
        case LineFault::NonPositiveCount: return missingOrBadCount();
        case LineFault::CountTooLarge:
            return finding(Rule::DroppedLengthTooLarge, verdict_.countText,
                           u"the length " + quoted(verdict_.countText) + u" is too large (at most " +
                               decimalText(maxStringCharacters) + u" characters)");
        case LineFault::None: break;
        }
        return finding(Rule::DroppedNoTab, verdict_.content, u"the line was dropped");
    }

private:
    Finding finding(Rule rule, std::u16string_view at, std::u16string message, std::u16string hint = {},
                    std::optional<Fix> fix = std::nullopt) const
    {
        return Finding{rule, number_, columnIn(verdict_.line, at), std::move(message), std::move(hint), std::move(fix)};
    }

    // A hint that shows the line to write, and the fix that writes it.
    Finding suggesting(Rule rule, std::u16string_view at, std::u16string message, const std::u16string& before,
                       std::u16string text, const std::u16string& after = {}, Fix::Scope scope = Fix::Scope::Content,
                       FixSafety safety = FixSafety::Safe) const
    {
        std::u16string hint = before + tabsShown(text) + after;
        return finding(rule, at, std::move(message), std::move(hint), Fix{std::move(text), safety, scope});
    }

    // "# note" and "// note": comments of other formats.
    std::optional<Finding> foreignComment() const
    {
        const std::u16string_view content = verdict_.content;
        const std::u16string_view mark = content.substr(0, content.starts_with(u"//") ? 2 : 1);
        if (mark != u"#" && mark != u"//")
            return std::nullopt;
        return suggesting(Rule::DroppedForeignComment, content, quoted(mark) + u" does not start a comment here",
                          u"comments start with " + quotedCharacter(commentStart) + u": write ",
                          commentStart + std::u16string(content.substr(mark.size())));
    }

    // The separator a line of an export would use: TAB when it has one.
    char16_t separator() const
    {
        for (const char16_t candidate : exportSeparators)
            if (verdict_.line.find(candidate) != std::u16string_view::npos)
                return candidate;
        return columnSeparator;
    }

    std::optional<Finding> headerRow() const
    {
        const std::vector<std::u16string_view> columns = exportColumnsAt(verdict_.line, separator());
        if (columns.size() < 2)
            return std::nullopt;
        if (!isTypeColumnTitle(columns[1]))
            return std::nullopt;
        // Made a comment, the line says what it said and the driver still
        // reads no field from it.
        return finding(Rule::DroppedHeaderRow, verdict_.line, u"this looks like a header row of column titles",
                       u"the driver reads every line as a field: remove the line, or make it a comment by putting " +
                           quotedCharacter(commentStart) + u" before it",
                       Fix{std::u16string(1, commentStart) + u" " + std::u16string(verdict_.line), FixSafety::Safe,
                           Fix::Scope::WholeLine});
    }

    // Kunde;string;40;Berlin from a spreadsheet saved as CSV with semicolons
    // reads as the name "Kunde" alone; with commas, as one TAB-less name.
    std::optional<Finding> separatedExport() const
    {
        if (verdict_.fault != LineFault::NoTab)
            return std::nullopt;
        const std::size_t semicolon = verdict_.line.find(commentStart);
        if (semicolon != std::u16string_view::npos) {
            const std::vector<std::u16string_view> columns = exportColumnsAt(verdict_.line, commentStart);
            if (columns.size() < 2 || semicolon == 0)
                return std::nullopt;
            return exportLine(Rule::DroppedSemicolonSeparated, verdict_.line, verdict_.line.substr(semicolon),
                              quotedCharacter(commentStart) + u" starts a comment, so the driver read only " +
                                  quoted(verdict_.content) + u", which has no TAB; the line looks like a semicolon-separated export",
                              columns);
        }
        const std::vector<std::u16string_view> columns = exportColumnsAt(verdict_.content, u',');
        if (columns.size() < 3 && !(columns.size() == 2 && keywordToFieldType(columns[1]) != FT_NONE))
            return std::nullopt;
        return exportLine(Rule::DroppedCommaSeparated, verdict_.content, verdict_.content.substr(verdict_.content.find(u',')),
                          u"no TAB on this line, but commas; the line looks like a comma-separated export", columns);
    }

    // A line of an export, its columns found. The fix writes them with TABs
    // where they are plain: the second a type keyword and no more of them
    // than a field has, so that no separator was part of a text. Quotes
    // taken off change the text the driver delivers.
    Finding exportLine(Rule rule, std::u16string_view replaced, std::u16string_view at, std::u16string message,
                       const std::vector<std::u16string_view>& columns) const
    {
        const std::u16string text = joinedWithTabs(columns);
        const bool keyword = columns.size() >= 2 && keywordToFieldType(columns[1]) != FT_NONE;
        // A row of data, not a field: the file is a CSV file of data.
        if (!keyword)
            return finding(rule, at, std::move(message), std::u16string(importHint));
        std::u16string hint = u"separate the columns with TABs: " + tabsShown(text);
        const std::size_t most = keywordToFieldType(columns[1]) == FT_STRING ? 4 : 3;
        if (columns.size() > most)
            return finding(rule, at, std::move(message), std::move(hint));
        const bool quotes = replaced.find(u'"') != std::u16string_view::npos;
        const Fix::Scope scope = replaced.size() == verdict_.line.size() ? Fix::Scope::WholeLine : Fix::Scope::Content;
        return finding(rule, at, std::move(message), std::move(hint),
                       Fix{text, quotes ? FixSafety::Unsafe : FixSafety::Safe, scope});
    }

    // The reader trims a line before it cuts the columns, so an empty name
    // or type column never reaches it as such: the next column moves up, or
    // the TABs around a lone column go with the blanks. Only the line as
    // written shows the empty column.
    std::optional<Finding> emptyColumn() const
    {
        const std::u16string_view written = verdict_.line.substr(0, verdict_.line.find(commentStart));
        const std::size_t tab = written.find(columnSeparator);
        if (tab == std::u16string_view::npos)
            return std::nullopt;
        const std::u16string_view beforeTheTab = written.substr(0, tab);
        const bool nothingBeforeTheTab = std::all_of(beforeTheTab.begin(), beforeTheTab.end(), WString::IsBlank);
        if (nothingBeforeTheTab && keywordToFieldType(verdict_.name) != FT_NONE)
            return finding(Rule::DroppedEmptyName, written.substr(0, 1), u"the name is empty",
                           u"nothing stands before the first TAB, so the type " + quoted(verdict_.name) +
                               u" was read as the name");
        if (verdict_.fault == LineFault::NoTab)
            return finding(Rule::DroppedEmptyType, written.substr(tab + 1), u"the type is empty",
                           u"the type keywords are: " + keywordList());
        return std::nullopt;
    }

    Finding noTab() const
    {
        const std::size_t space = verdict_.content.find(u' ');
        if (space == std::u16string_view::npos)
            return finding(Rule::DroppedNoTab, verdict_.content, u"no TAB on this line",
                           u"a field needs at least a name, a TAB and a type");
        std::vector<std::u16string_view> columns = columnsAt(verdict_.content, u' ');
        const std::u16string hint = u"the columns must be separated by TAB characters, not spaces";
        // Spaces may stand inside a sample too: only a line of as many
        // columns as a field has is plain.
        const FieldType type = columns.size() >= 2 ? keywordToFieldType(columns[1]) : FT_NONE;
        if (type == FT_NONE)
            return finding(Rule::DroppedSpacesForTabs, verdict_.content.substr(space), u"no TAB on this line, but spaces",
                           hint);
        const std::size_t most = type == FT_STRING ? 4 : 3;
        if (columns.size() > most)
            return finding(Rule::DroppedSpacesForTabs, verdict_.content.substr(space), u"no TAB on this line, but spaces",
                           hint + u": " + tabsShown(joinedWithTabs(columns)));
        return suggesting(Rule::DroppedSpacesForTabs, verdict_.content.substr(space), u"no TAB on this line, but spaces",
                          hint + u": ", joinedWithTabs(columns));
    }

    Finding unknownType() const
    {
        const std::u16string_view typed = verdict_.typeText;
        const std::u16string keywords = u"the type keywords are: " + keywordList();
        const std::u16string reason = quoted(typed) + u" is not a type keyword";
        const std::vector<std::u16string_view> rest = afterTheType(verdict_.content);
        if (typed.size() >= 2 && typed.front() == u'"' && typed.back() == u'"')
            return suggesting(Rule::DroppedQuotedColumns, typed,
                              u"the type " + quoted(typed) + u" is in double quotes, as a spreadsheet's CSV export "
                                                             u"writes a text; the driver reads the quotes as part of it",
                              u"write the columns without quotes: ", joinedWithTabs(exportColumnsAt(verdict_.content, columnSeparator)),
                              {}, Fix::Scope::Content, FixSafety::Unsafe);
        if (auto meant = meantType(typed)) {
            // bigint 9007199254740993: a long cannot hold it.
            if (std::u16string_view(meant->keyword) == u"long" && !rest.empty())
                if (const auto holding = keywordHolding(rest.front()))
                    meant = holding;
            return suggesting(Rule::DroppedForeignType, typed, reason,
                              u"for " + quoted(typed) + u" write " + quoted(meant->keyword) + u": ",
                              lineToWrite(verdict_.name, meant->keyword, meant->length, rest), u"; " + keywords);
        }
        if (const char16_t* nearest = nearestKeyword(typed)) {
            std::u16string text = lineToWrite(verdict_.name, nearest, std::nullopt, rest);
            const std::u16string hint = u"did you mean " + quoted(nearest) + u"? " + tabsShown(text);
            // Only where one keyword is meant.
            std::optional<Fix> fix;
            if (onlyNearestKeyword(typed))
                fix = Fix{std::move(text)};
            return finding(Rule::DroppedTypeTypo, typed, reason, hint, std::move(fix));
        }
        return finding(Rule::DroppedUnknownType, typed, reason, keywords);
    }

    // A string's count: missing, not a number, written inside the type
    // (string(30)) or after a space (string 30).
    Finding missingOrBadCount() const
    {
        const std::u16string_view typed = verdict_.typeText;
        const std::u16string_view count = verdict_.countText;
        const std::vector<std::u16string_view> rest = afterTheType(verdict_.content);
        if (const auto length = lengthInParentheses(typed))
            return suggesting(Rule::DroppedLengthInType, typed.substr(typed.find(u'(')),
                              u"the length is written in parentheses after the type", u"the length is a column of its own: ",
                              lineToWrite(verdict_.name, u"string", length, rest));
        const std::u16string_view base = typed.substr(0, std::min(typed.size(), typed.find(u' ')));
        if (base.size() < typed.size() && isKeyword(base)) {
            const std::vector<std::u16string_view> columns = splitAtSpace(columnsAt(verdict_.content, columnSeparator), 1);
            return suggesting(Rule::DroppedSpacesForTabs, typed.substr(base.size()),
                              u"a space, not a TAB, separates the type " + quoted(base) + u" from its length",
                              u"the columns must be separated by TAB characters: ", joinedWithTabs(columns));
        }
        if (verdict_.fault == LineFault::MissingCount)
            return finding(Rule::DroppedMissingLength, typed.substr(typed.size()),
                           u"a string needs a length, but the line ends after the type",
                           u"write the number of characters after the type: name TAB string TAB 20 TAB sample");
        if (!startsWithDigit(count))
            return finding(Rule::DroppedMissingLength, count,
                           u"the length column is missing, so " + quoted(count) + u" was read as the length",
                           u"a string needs its number of characters after the type: name TAB string TAB 20 TAB sample");
        return finding(Rule::DroppedLengthNotPositive, count,
                       u"the length " + quoted(count) + u" is not a positive number of characters");
    }

    const LineVerdict& verdict_;
    std::size_t number_;
};

} // namespace

// The separator goes before each keyword except the first, so the list has no comma at its end.
std::u16string keywordList()
{
    std::u16string list;
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
        list += (list.empty() ? u"" : u", ") + std::u16string(*keyword);
    return list;
}

// The explainer lives only for this call; the finding gets strings of its own and a column number,
// not views into the verdict.
Finding explainDroppedLine(const LineVerdict& verdict, std::size_t number) { return DroppedLine(verdict, number).explain(); }

} // namespace fielddef::checker
