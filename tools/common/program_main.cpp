#include "program_main.h"

#include "platform/console.h"

#include <iostream>

namespace fielddef::toolkit {

int runProgram(int argc, ProgramArgument** argv, ProgramRun run)
{
    platform::useUtf8ConsoleOutput();
    return run(programArguments(argc, argv), std::cout, std::cerr);
}

} // namespace fielddef::toolkit
