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
    std::size_t column; // 1-based, in UTF-16 units of the line as read; 0: none
    std::u16string message;
    std::u16string hint; // what to write instead; may be empty

    [[nodiscard]] Severity severity() const noexcept { return ruleInfo(rule).severity; }
    [[nodiscard]] const char* id() const noexcept { return ruleInfo(rule).id; }
};

} // namespace fielddef::checker
