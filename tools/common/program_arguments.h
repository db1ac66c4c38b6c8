#pragma once
// The arguments a command-line tool is started with, as UTF-16 text: on
// Windows wmain's, on POSIX main's, which are UTF-8.
#include "utf8.h"

#include <string>
#include <vector>

namespace fielddef::toolkit {

#ifdef _WIN32
using ProgramArgument = wchar_t;
#else
using ProgramArgument = char;
#endif

[[nodiscard]] inline std::vector<std::u16string> programArguments(int argc, ProgramArgument** argv)
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
#ifdef _WIN32
        arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
#else
        arguments.push_back(fromUtf8(argv[i]));
#endif
    }
    return arguments;
}

} // namespace fielddef::toolkit
