// fielddef-import: a field definition file from a CSV file, as the
// definition tool's Import makes it, checked as fielddef-check checks it.
#include "program_arguments.h"
#include "run_import.h"

#include "platform/console.h"

#include <iostream>

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    fielddef::platform::useUtf8ConsoleOutput();
    return fielddef::tool::runImport(fielddef::toolkit::programArguments(argc, argv), std::cout, std::cerr);
}
