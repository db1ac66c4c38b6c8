#pragma once
// One thing the checker has to say about a file: which rule, where, and in
// plain words. Every printer shows the same findings in its own form.
#include "rules.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace fielddef::checker {

// Whether a fix keeps what the driver delivers: a dropped line that becomes
// the field it was meant to be, a comment that stays a comment. An unsafe
// fix changes a field the driver reads (its sample, its type).
enum class FixSafety : std::uint8_t { Safe, Unsafe };

// The text that puts a line right, where the change is mechanical.
struct Fix {
    enum class Scope : std::uint8_t {
        Content,   // replaces the line's text before any ";", its blanks around it kept
        WholeLine, // replaces the whole line
    };
    std::u16string text; // TABs as TABs
    FixSafety safety = FixSafety::Safe;
    Scope scope = Scope::Content;
};

struct Finding {
    // Most findings have no fix: they get none of their own rather than
    // moving in an empty one (which GCC 12 also misreads as uninitialised,
    // its bug 80635).
    Finding(Rule rule, std::size_t line, std::size_t column, std::u16string message, std::u16string hint = {})
        : rule(rule), line(line), column(column), message(std::move(message)), hint(std::move(hint))
    {
    }
    Finding(Rule rule, std::size_t line, std::size_t column, std::u16string message, std::u16string hint,
            std::optional<Fix> fix)
        : rule(rule), line(line), column(column), message(std::move(message)), hint(std::move(hint)), fix(std::move(fix))
    {
    }

    Rule rule;
    std::size_t line;   // 1-based; 0: the file as a whole
    // 1-based, in characters as an editor shows the line (code points of a
    // line that is UTF-8, else characters of the ANSI code page); 0: none
    std::size_t column;
    std::u16string message;
    std::u16string hint; // what to write instead; may be empty
    std::optional<Fix> fix;

    [[nodiscard]] Severity severity() const noexcept { return ruleInfo(rule).severity; }
    [[nodiscard]] const char* id() const noexcept { return ruleInfo(rule).id; }
};

// A fix put in, or one left for --unsafe-fixes, as a report lists it.
struct AppliedFix {
    std::size_t line; // 1-based, in the file as fixed; 0: the file as a whole
    Rule rule;
    FixSafety safety;
    std::u16string description; // what was wrong and what was written instead
};

// Where the forms that editors and code-scanning services read put a
// finding: one about the file as a whole at line 1, column 1, since they
// drop a finding without a line.
struct Place {
    std::size_t line;
    std::size_t column;
};

[[nodiscard]] inline Place placeOf(const Finding& finding) noexcept
{
    if (finding.line == 0)
        return {1, 1};
    return {finding.line, finding.column == 0 ? 1 : finding.column};
}

} // namespace fielddef::checker
