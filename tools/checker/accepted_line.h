#pragma once
// What the reader accepts on a line but a designer did not mean: a type
// read by its first letters, a space where a TAB belongs, a ";" inside the
// text that cuts it.
#include "finding.h"

#include "definitions/definition_line.h"

#include <vector>

namespace fielddef::checker {

struct AcceptedLineFindings {
    std::vector<Finding> findings;
    // The type was read as another type than the one meant, so the sample
    // says nothing about the type it was read as.
    bool typeMeantOtherwise = false;
};

// For an accepted line only, whose type was read as `keyword`.
[[nodiscard]] AcceptedLineFindings checkAcceptedLine(const LineVerdict& verdict, const char16_t* keyword,
                                                     std::size_t number);

} // namespace fielddef::checker
