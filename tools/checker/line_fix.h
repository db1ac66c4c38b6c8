#pragma once
// The fixes behind fielddef-check --fix and the definition tool's "Fix": a
// line put right where the change is mechanical, from the checker's own
// findings on it, so that both fix exactly what the checker finds.
#include "finding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::checker {

struct LineFix {
    std::u16string line;                // the line fixed, without a line end
    FixSafety safety = FixSafety::Safe; // Unsafe when any fix applied is
    std::vector<AppliedFix> applied;    // in the order applied; `line` is 1 in each
};

// The fix of one line of a definition file: `line` is its text as the
// reader converts it from the ANSI code page, without its line end. The
// fix of each finding that has one is applied in turn and the line judged
// again, until no fix is left that `allowed` permits (Unsafe permits every
// fix, Safe only the safe ones). Nothing when no fix applies. A line is
// never removed: a header row becomes a comment.
[[nodiscard]] std::optional<LineFix> fixLine(std::u16string_view line, FixSafety allowed);

// The line with one finding's fix in place.
[[nodiscard]] std::u16string withFix(std::u16string_view line, const Fix& fix);

} // namespace fielddef::checker
