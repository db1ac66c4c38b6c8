#pragma once
// fielddef-check --fix and --diff on one file.
#include "command_line.h"
#include "file_check.h"

#include <ostream>
#include <string>
#include <vector>

namespace fielddef::checker {

struct WrittenFixes {
    std::vector<AppliedFix> fixed;    // what was put right
    std::vector<AppliedFix> withheld; // the unsafe fixes left for --unsafe-fixes
    int status = 0;                   // 73 when the fixed file could not be written
};

// --fix: the file's fixes written through the platform's replace, which
// keeps its attributes; the check that follows reads the fixed file. A file
// that cannot be read is left to that check, which says why.
[[nodiscard]] WrittenFixes writeFixes(const std::u16string& path, FixSafety allowed, std::ostream& errors);

// --diff: the diff written to `out` and the fixed lines checked, the file
// left as it is; a file that cannot be read checked as it is. Both hold the
// file in memory: one too large for it throws std::bad_alloc.
[[nodiscard]] FileCheck diffAndCheck(const std::u16string& path, FixSafety allowed, std::ostream& out);

} // namespace fielddef::checker
