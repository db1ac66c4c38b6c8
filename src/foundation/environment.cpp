/*
 * Copies a platform environment variable into a WString, up to its first NUL.
 */
#include "foundation/environment.h"

#include "platform/environment.h"

namespace fielddef {

WString GetEnv(const WString& name)
{
    const std::u16string value = platform::environmentVariable(name.Chars());
    return WString(value.c_str());
}

} // namespace fielddef
