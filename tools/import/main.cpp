// fielddef-import: a field definition file from a CSV file, as the
// definition tool's Import makes it, checked as fielddef-check checks it.
#include "program_main.h"
#include "run_import.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    return fielddef::toolkit::runProgram("fielddef-import", argc, argv, fielddef::tool::runImport);
}
