#pragma once
// fielddef-check run as its main runs it, its output kept as the UTF-8 it is.
#include "run_checker.h"

#include <sstream>
#include <string>
#include <vector>

namespace fielddef::testing {

struct CheckerRun {
    int status;
    std::string out;
};

// runChecker sets up the message catalog itself.
inline CheckerRun runCheck(const std::vector<std::u16string>& arguments)
{
    std::ostringstream out;
    std::ostringstream errors;
    const int status = checker::runChecker(arguments, out, errors);
    return {status, out.str()};
}

} // namespace fielddef::testing
