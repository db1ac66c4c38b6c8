// Stand-in for the environment: the narrow environment read through the
// stand-in ANSI code page, and no expansion of references.
#include "platform/environment.h"

#include "platform/text.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fielddef::platform {

std::u16string environmentVariable(const char16_t* name)
{
    const std::string narrowName = toAnsi(name, std::char_traits<char16_t>::length(name));
    const char* value = std::getenv(narrowName.c_str());
    return value ? fromAnsi(value, std::strlen(value)) : std::u16string();
}

std::size_t expandEnvironmentReferences(const char16_t* text, char16_t* out, std::size_t capacity) noexcept
{
    const std::size_t needed = std::char_traits<char16_t>::length(text) + 1;
    if (needed <= capacity)
        std::char_traits<char16_t>::copy(out, text, needed);
    return needed;
}

std::u16string currentDirectory()
{
    char buffer[4096];
    const char* directory = getcwd(buffer, sizeof buffer);
    return directory ? fromAnsi(directory, std::strlen(directory)) : std::u16string();
}

} // namespace fielddef::platform
