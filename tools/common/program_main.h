#pragma once
// What every tool's main does around its own run, so that each tool's
// main says only which run it is.
#include "program_arguments.h"

#include <ostream>
#include <string>
#include <vector>

namespace fielddef::toolkit {

// A tool's run: its arguments (the program's name not among them), its
// report written to `out` and its complaints to `errors`, its exit status
// returned.
using ProgramRun = int (*)(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

// Lets the console show UTF-8, then runs `run` on the program's arguments
// with standard output and standard error.
[[nodiscard]] int runProgram(int argc, ProgramArgument** argv, ProgramRun run);

} // namespace fielddef::toolkit
