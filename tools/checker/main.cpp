// fielddef-check: explains, line by line, what the fielddef driver makes of
// a field definition file.
#include "program_main.h"
#include "run_checker.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    return fielddef::toolkit::runProgram("fielddef-check", argc, argv, fielddef::checker::runChecker);
}
