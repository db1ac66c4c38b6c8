#pragma once
// A program run to its end as a person runs it at a command prompt: no
// window, its output (standard output and errors together) collected.
#include <string>

namespace fielddef::testing {

struct ProgramRun {
    unsigned long exitCode = 0;
    std::string output; // line ends as LF
};

// Runs `commandLine` (the program first, quoted where it holds blanks) and
// waits for its end; a program that cannot be started gives exit code
// 0xFFFFFFFF and the system's error in `output`.
ProgramRun runProgram(const std::wstring& commandLine);

// `text` in double quotes, for a command line.
std::wstring quoted(const std::wstring& text);

} // namespace fielddef::testing
