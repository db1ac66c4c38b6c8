#pragma once
// fielddef-check --fix on the bytes of a whole file: how it was saved put
// right (a byte-order mark, UTF-8 that fits the ANSI code page, line ends
// of a CR alone), then each line by its own fix. The number of lines may
// grow (a CR alone becomes CR LF) but no line is removed.
#include "finding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::checker {

struct FileFix {
    std::string bytes;                 // the file fixed
    std::vector<AppliedFix> applied;   // in the order of the lines
    std::vector<AppliedFix> withheld;  // unsafe fixes not permitted, in the lines as fixed
    // For a diff: the lines of the file before and after, each with its
    // line feed, and where each line before begins among those after
    // (one more entry: the count of lines after).
    std::vector<std::string> linesBefore;
    std::vector<std::string> linesAfter;
    std::vector<std::size_t> firstLineAfter;

    [[nodiscard]] bool changed() const { return !applied.empty(); }
};

[[nodiscard]] FileFix fixFile(std::string_view bytes, FixSafety allowed);

// The lines of a file as text mode gives them to the reader: each without
// its line feed, a CR before it taken off, nothing after a byte 0x1A.
[[nodiscard]] std::vector<std::string> textModeLines(std::string_view bytes);

} // namespace fielddef::checker
