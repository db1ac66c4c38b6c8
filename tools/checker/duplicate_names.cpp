#include "duplicate_names.h"

#include "checker_text.h"

#include "platform/text.h"

#include <algorithm>
#include <unordered_map>

namespace fielddef::checker {
namespace {

bool plainAscii(const WString& name)
{
    const char16_t* const text = name.Chars();
    return std::all_of(text, text + name.Length(), [](char16_t c) { return c < 0x80; });
}

// The first field of each name, looked up in constant time where that is
// exact. Names of plain ASCII are equal, case ignored, exactly when their
// lower-case forms are. Beyond ASCII what counts as the same letter is the
// platform's collation (Windows folds letters that the POSIX stand-in does
// not, and may fold one to an ASCII letter), so such names are collated
// with every first field, as binding by name does; files hold few of them.
class FirstFields {
public:
    const CheckedLine* earlierField(const WString& name, bool ascii) const
    {
        const CheckedLine* first = nullptr;
        if (ascii) {
            if (const auto found = byLowerCase_.find(asciiLowerCase(standardText(name))); found != byLowerCase_.end())
                first = found->second;
        } else {
            first = collatedAmong(asciiOrdered_, name);
        }
        if (const CheckedLine* other = collatedAmong(others_, name); other && (!first || other->number < first->number))
            first = other;
        return first;
    }

    void add(const CheckedLine& line, bool ascii)
    {
        if (ascii) {
            byLowerCase_.emplace(asciiLowerCase(standardText(line.verdict.accepted.field.name)), &line);
            asciiOrdered_.push_back(&line);
        } else {
            others_.push_back(&line);
        }
    }

private:
    static const CheckedLine* collatedAmong(const std::vector<const CheckedLine*>& lines, const WString& name)
    {
        const auto found = std::find_if(lines.begin(), lines.end(), [&name](const CheckedLine* earlier) {
            return platform::collateNoCase(earlier->verdict.accepted.field.name.Chars(), name.Chars()) == 0;
        });
        return found != lines.end() ? *found : nullptr;
    }

    std::unordered_map<std::u16string, const CheckedLine*> byLowerCase_;
    std::vector<const CheckedLine*> asciiOrdered_; // for names beyond ASCII only
    std::vector<const CheckedLine*> others_;
};

} // namespace

void findDuplicateNames(std::vector<CheckedLine>& lines)
{
    FirstFields firsts;
    for (CheckedLine& line : lines) {
        if (line.verdict.kind != LineKind::Field)
            continue;
        const WString& name = line.verdict.accepted.field.name;
        const bool ascii = plainAscii(name);
        if (const CheckedLine* first = firsts.earlierField(name, ascii))
            line.findings.push_back(Finding{Rule::DuplicateName, line.number, 1,
                                            u"the name '" + standardText(name) + u"' is already used on line " +
                                                decimalText(std::uint32_t(first->number)) +
                                                u"; binding by name finds only that first field"});
        else
            firsts.add(line, ascii);
    }
}

} // namespace fielddef::checker
