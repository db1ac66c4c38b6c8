// fielddef-check: explains, line by line, what the fielddef driver makes of
// a field definition file.
#include "run_checker.h"
#include "utf8.h"

#include "platform/console.h"

#include <iostream>

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
#else
int main(int argc, char** argv)
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(fielddef::checker::fromUtf8(argv[i]));
#endif
    fielddef::platform::useUtf8ConsoleOutput();
    return fielddef::checker::runChecker(arguments, std::cout, std::cerr);
}
