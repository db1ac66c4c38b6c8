#pragma once
// fielddef-import run in the test's own process, as its main runs it, and
// the files it writes read back.
#include "database_fixtures.h"
#include "run_import.h"

#include <sstream>
#include <string>
#include <vector>

namespace fielddef::testing {

struct ImportRun {
    int status;
    std::string out, errors;
};

inline ImportRun runImportWith(const std::vector<std::u16string>& arguments)
{
    std::ostringstream out, errors;
    const int status = tool::runImport(arguments, out, errors);
    return {status, out.str(), errors.str()};
}

} // namespace fielddef::testing
