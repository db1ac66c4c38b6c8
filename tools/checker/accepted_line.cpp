#include "accepted_line.h"

#include "checker_text.h"
#include "line_to_write.h"
#include "type_names.h"

#include "definitions/definition_grammar.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

std::u16string_view trimmedEnd(std::u16string_view text)
{
    while (!text.empty() && WString::IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Returns text.size() when there is no blank; the callers compare with that to see that nothing
// follows.
std::size_t firstBlank(std::u16string_view text)
{
    return std::size_t(std::find_if(text.begin(), text.end(), WString::IsBlank) - text.begin());
}

class AcceptedLine {
public:
    // The verdict is held by reference, while the keyword is copied into a string so that it can
    // be compared by length and content.
    AcceptedLine(const LineVerdict& verdict, const char16_t* keyword, std::size_t number)
        : verdict_(verdict), number_(number), keyword_(keyword)
    {
    }

    AcceptedLineFindings check()
    {
        if (!spaceAfterTheType())
            typeNotAKeyword();
        spaceAfterTheLength();
        commentInTheText();
        quotedSample();
        return std::move(result_);
    }

private:
    void add(Rule rule, std::u16string_view at, std::u16string message, std::u16string hint,
             std::optional<Fix> fix = std::nullopt)
    {
        result_.findings.emplace_back(rule, number_, columnIn(verdict_.line, at), std::move(message), std::move(hint),
                                      std::move(fix));
    }

    // The hint shows the line to write; the fix writes it.
    void suggest(Rule rule, std::u16string_view at, std::u16string message, const std::u16string& before,
                 std::u16string text, FixSafety safety)
    {
        std::u16string hint = before + tabsShown(text);
        add(rule, at, std::move(message), std::move(hint), Fix{std::move(text), safety});
    }

    std::vector<std::u16string_view> columns() const { return columnsAt(verdict_.content, columnSeparator); }

    // "currency 12.50": the type keyword, a space, and what was meant as
    // the next column, all read as the type text.
    bool spaceAfterTheType()
    {
        const std::u16string_view typed = verdict_.typeText;
        const std::size_t blank = firstBlank(typed);
        if (blank == typed.size() || asciiLowerCase(std::u16string(typed.substr(0, blank))) != keyword_)
            return false;
        std::u16string message = u"a space, not a TAB, follows the type " + quoted(keyword_) + u", so " +
                                 quoted(typed.substr(blank + 1)) + u" was read as part of the type and ignored";
        if (verdict_.accepted.sample.IsEmpty())
            message += u"; the field has no sample";
        // The field then delivers the text after the space: not what it delivers now.
        suggest(Rule::SpaceForTab, typed.substr(blank), std::move(message), u"separate the columns with TABs: ",
                joinedWithTabs(splitAtSpace(columns(), 1)), FixSafety::Unsafe);
        return true;
    }

    // "20 Smith": the count is read up to its first non-digit.
    void spaceAfterTheLength()
    {
        const std::u16string_view count = verdict_.countText;
        const std::size_t blank = firstBlank(count);
        if (blank == count.size())
            return;
        suggest(Rule::SpaceForTab, count.substr(blank),
                u"a space, not a TAB, follows the length " + quoted(count.substr(0, blank)) + u", so " +
                    quoted(count.substr(blank + 1)) + u" was ignored",
                u"separate the columns with TABs: ", joinedWithTabs(splitAtSpace(columns(), 2)), FixSafety::Unsafe);
    }

    // char(10), timestamp, longtext, boolean: the reader takes the first
    // keyword the text begins with, whatever follows.
    void typeNotAKeyword()
    {
        const std::u16string_view typed = verdict_.typeText;
        if (typed.size() == keyword_.size() && asciiLowerCase(std::u16string(typed)) == keyword_)
            return;
        std::u16string message = u"the type " + quoted(typed) + u" is not a type keyword; the driver read it as " +
                                 quoted(keyword_) + u", " + keywordMeaning(keyword_);
        std::vector<std::u16string_view> rest = columns();
        rest.erase(rest.begin(), rest.begin() + std::ptrdiff_t(std::min<std::size_t>(2, rest.size())));
        const auto meant = meantType(typed);
        if (meant && meant->keyword != keyword_) {
            result_.typeMeantOtherwise = true;
            // The field changes type.
            suggest(Rule::TypePrefixMatch, typed, std::move(message), u"for " + keywordMeaning(meant->keyword) + u" write: ",
                    lineToWrite(verdict_.name, meant->keyword, meant->length, rest), FixSafety::Unsafe);
            return;
        }
        // The count of a string stays where it is; the field stays as read.
        suggest(Rule::TypePrefixMatch, typed, std::move(message), u"write the keyword alone: ",
                lineToWrite(verdict_.name, keyword_, std::nullopt, rest), FixSafety::Safe);
    }

    // "Call first; then email": a ";" right after text is punctuation to the
    // writer and a comment to the driver. One after a blank or a TAB is
    // taken as a comment meant as such.
    void commentInTheText()
    {
        const std::u16string_view line = verdict_.line;
        const std::size_t at = line.find(commentStart);
        if (at == std::u16string_view::npos || at == 0 || WString::IsBlank(line[at - 1]))
            return;
        const std::u16string_view cut = trimmedEnd(line.substr(at));
        if (cut.size() <= 1)
            return;
        const std::u16string_view kept = verdict_.accepted.sample.IsEmpty()
                                             ? std::u16string_view()
                                             : std::u16string_view(verdict_.accepted.sample.Chars(),
                                                                   std::size_t(verdict_.accepted.sample.Length()));
        std::u16string message =
            quotedCharacter(commentStart) + u" starts a comment, so " + quoted(cut) + u" is not part of the field";
        if (!kept.empty())
            message += u": the sample is " + quoted(kept);
        add(Rule::CommentCutsText, cut, std::move(message),
            u"a field's text cannot hold " + quotedCharacter(commentStart) + u": write ',' or ' - ' instead");
    }

    // "Smith" in quotes, as a spreadsheet's CSV export writes a text: the
    // report shows the quotes. Taking them off changes what it shows.
    void quotedSample()
    {
        const WString& sample = verdict_.accepted.sample;
        const std::u16string_view text(sample.Chars(), std::size_t(sample.Length()));
        if (text.size() < 2 || text.front() != u'"' || text.back() != u'"')
            return;
        std::vector<std::u16string_view> columns = this->columns();
        const auto at = std::find(columns.begin(), columns.end(), text);
        if (at == columns.end())
            return;
        const std::u16string_view within = text.substr(1, text.size() - 2);
        *at = within;
        suggest(Rule::SampleInQuotes, verdict_.line.substr(verdict_.line.find(text)),
                u"the sample " + quoted(text) + u" is in double quotes, which the driver delivers as part of it: "
                                                u"the report shows " + quoted(text) + u", not " + quoted(within),
                u"write the sample without quotes: ", joinedWithTabs(columns), FixSafety::Unsafe);
    }

    const LineVerdict& verdict_;
    std::size_t number_;
    std::u16string keyword_;
    AcceptedLineFindings result_;
};

} // namespace

AcceptedLineFindings checkAcceptedLine(const LineVerdict& verdict, const char16_t* keyword, std::size_t number)
{
    return AcceptedLine(verdict, keyword, number).check();
}

} // namespace fielddef::checker
