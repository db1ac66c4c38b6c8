#pragma once
// fielddef-import's command line: fielddef-import FILE.csv [-o FILE.ttx] [--force]
#include <ostream>
#include <string>
#include <vector>

namespace fielddef::tool {

// Writes the definition file that the definition tool's Import followed
// by OK writes for the CSV file, then the checker's report on it. The
// exit status is the checker's for the file written (0, 1 or 2), or one
// of sysexits.h's when none is written: 64 a usage error, 65 no header
// record, 66 the CSV cannot be read, 73 the file exists (and --force is
// not given) or cannot be written. A CSV file larger than
// largestCsvFileBytes, or one that the memory cannot hold, throws
// std::bad_alloc before anything is written (toolkit::runWithinMemory
// makes it status 74).
int runImport(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fielddef::tool
