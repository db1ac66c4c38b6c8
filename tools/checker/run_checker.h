#pragma once
// fielddef-check's command line: fielddef-check [--json] FILE..., or --version
#include <ostream>
#include <string>
#include <vector>

namespace fielddef::checker {

// Checks every file and writes the report; the exit status is the worst
// of the files' (2 for a usage error).
int runChecker(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fielddef::checker
