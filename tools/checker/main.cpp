// fielddef-check: explains, line by line, what the fielddef driver makes of
// a field definition file.
#include "program_arguments.h"
#include "run_checker.h"

#include "platform/console.h"

#include <iostream>

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    fielddef::platform::useUtf8ConsoleOutput();
    return fielddef::checker::runChecker(fielddef::toolkit::programArguments(argc, argv), std::cout, std::cerr);
}
