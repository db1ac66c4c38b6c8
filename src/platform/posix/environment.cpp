#include "platform/environment.h"

#include "platform/text.h"

#include <cstdlib>
#include <cstring>

namespace fielddef::platform {

std::optional<std::u16string> environmentVariable(const char16_t* name)
{
    const std::string narrowName = toAnsi(name, std::char_traits<char16_t>::length(name));
    const char* value = std::getenv(narrowName.c_str());
    if (!value)
        return std::nullopt;
    return fromAnsi(value, std::strlen(value));
}

} // namespace fielddef::platform
