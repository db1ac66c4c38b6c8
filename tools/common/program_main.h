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

// The run's status; when memory runs out on the way, the tool `name` says
// on `errors` that the file is too large for the memory available, and
// gives exit_status::tooLargeForMemory, instead of ending without a word.
[[nodiscard]] int runWithinMemory(const char* name, ProgramRun run, const std::vector<std::u16string>& arguments,
                                  std::ostream& out, std::ostream& errors);

// Lets the console show UTF-8, then runs `run` within memory on the
// program's arguments, with standard output and standard error.
[[nodiscard]] int runProgram(const char* name, int argc, ProgramArgument** argv, ProgramRun run);

} // namespace fielddef::toolkit
