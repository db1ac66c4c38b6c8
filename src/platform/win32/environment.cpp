#include "platform/environment.h"

#include <cstdlib>

namespace fielddef::platform {

std::optional<std::u16string> environmentVariable(const char16_t* name)
{
    const wchar_t* value = _wgetenv(reinterpret_cast<const wchar_t*>(name));
    if (!value)
        return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(value));
}

} // namespace fielddef::platform
