#pragma once
// One thing the checker has to say about a file: which rule, where, and in
// plain words. Every printer shows the same findings in its own form.
#include "rules.h"

#include <cstddef>
#include <string>
#include <utility>

namespace fielddef::checker {

struct Finding {
    Finding(Rule rule, std::size_t line, std::size_t column, std::u16string message, std::u16string hint = {})
        : rule(rule), line(line), column(column), message(std::move(message)), hint(std::move(hint))
    {
    }

    Rule rule;
    std::size_t line;   // 1-based; 0: the file as a whole
    // 1-based, in characters as an editor shows the line (code points of a
    // line that is UTF-8, else characters of the ANSI code page); 0: none
    std::size_t column;
    std::u16string message;
    std::u16string hint; // what to write instead; may be empty

    [[nodiscard]] Severity severity() const noexcept { return ruleInfo(rule).severity; }
    [[nodiscard]] const char* id() const noexcept { return ruleInfo(rule).id; }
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
