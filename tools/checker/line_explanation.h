#pragma once
// Why the reader dropped a line, said the way a report designer would
// understand it, with what they probably meant.
#include "definitions/definition_line.h"

#include <string>

namespace fielddef::checker {

struct Explanation {
    std::u16string reason;
    std::u16string hint; // may be empty
};

// For a dropped line only.
[[nodiscard]] Explanation explainDroppedLine(const LineVerdict& verdict);

// "string, number, ..., blob": every type keyword in the order they are tried.
[[nodiscard]] std::u16string keywordList();

} // namespace fielddef::checker
