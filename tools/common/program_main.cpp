#include "program_main.h"

#include "exit_status.h"
#include "platform/console.h"

#include <iostream>
#include <new>

namespace fielddef::toolkit {

int runWithinMemory(const char* name, ProgramRun run, const std::vector<std::u16string>& arguments,
                    std::ostream& out, std::ostream& errors)
{
    try {
        return run(arguments, out, errors);
    } catch (const std::bad_alloc&) {
        // What the run held is freed by now, which leaves room for the words;
        // what it wrote before comes first.
        out.flush();
        errors << name << ": the file is too large for the memory available\n";
        return exit_status::tooLargeForMemory;
    }
}

int runProgram(const char* name, int argc, ProgramArgument** argv, ProgramRun run)
{
    platform::useUtf8ConsoleOutput();
    return runWithinMemory(name, run, programArguments(argc, argv), std::cout, std::cerr);
}

} // namespace fielddef::toolkit
