#pragma once
// fielddef-check: the command line checked, the files read, the report written.
#include <ostream>
#include <string>
#include <vector>

namespace fielddef::checker {

// Checks every file and writes the report; the exit status is the worst
// of the files' (64 for a usage error). Running out of memory throws
// std::bad_alloc (toolkit::runWithinMemory makes it status 74).
int runChecker(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fielddef::checker
