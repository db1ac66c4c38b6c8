#pragma once
// The arguments a command-line tool is started with, as UTF-16 text: on
// Windows wmain's, on POSIX main's, which are UTF-8.
#include "utf8.h"

#include <string>
#include <vector>

namespace fielddef::toolkit {

#ifdef _WIN32
[[nodiscard]] inline std::vector<std::u16string> programArguments(int argc, wchar_t** argv)
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    return arguments;
}
#else
[[nodiscard]] inline std::vector<std::u16string> programArguments(int argc, char** argv)
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(fromUtf8(argv[i]));
    return arguments;
}
#endif

} // namespace fielddef::toolkit
