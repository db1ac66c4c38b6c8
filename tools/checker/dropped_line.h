#pragma once
// Why the reader dropped a line, said the way a report designer would
// understand it, with what they probably meant.
#include "finding.h"

#include "definitions/definition_line.h"

#include <string>

namespace fielddef::checker {

// For a dropped line only: the finding of line `number`.
[[nodiscard]] Finding explainDroppedLine(const LineVerdict& verdict, std::size_t number);

// "string, number, ..., blob": every type keyword in the order they are tried.
[[nodiscard]] std::u16string keywordList();

} // namespace fielddef::checker
