#pragma once
// fielddef-check --fix and --diff: a file's fixes made or shown, and the
// check of what is left.
#include "command_line.h"
#include "file_check.h"

#include <ostream>
#include <string>

namespace fielddef::checker {

struct FixedCheck {
    FileCheck check; // of the file as fixed, its fixes listed
    int status = 0;  // the check's, or 73 when the fixed file could not be written
};

// --fix writes the fixed file through the platform's replace, which keeps
// its attributes, then checks it; --diff writes the diff to `out` and
// checks the fixed lines without writing. A file that cannot be read is
// checked as it is, which says why.
[[nodiscard]] FixedCheck fixAndCheck(const std::u16string& path, const CommandLine& command, std::ostream& out,
                                     std::ostream& errors);

} // namespace fielddef::checker
