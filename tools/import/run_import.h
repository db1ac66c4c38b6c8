#pragma once
// fielddef-import's command line: fielddef-import FILE.csv [-o FILE.ttx] [--force] [--quiet] [OVERRIDES]
#include <ostream>
#include <string>
#include <vector>

namespace fielddef::tool {

// Writes the definition file that the definition tool's Import followed
// by OK writes for the CSV file, a line for each column whose type was not
// plain (unless --quiet), then the checker's report on it. The exit status
// is the checker's for the file written (0, 1 or 2), or one of
// sysexits.h's when none is written: 64 a usage error, 65 no header
// record or no CSV text, 66 the CSV cannot be read, 73 the file exists
// (and --force is not given) or cannot be written. The CSV file is read a
// stretch at a time, whatever its size; when the memory runs out all the
// same, std::bad_alloc is thrown before anything is written
// (toolkit::runWithinMemory makes it status 74). With a database option
// it is runDatabaseImport's run (database_import.h).
int runImport(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fielddef::tool
