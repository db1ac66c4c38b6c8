#include "foundation/environment.h"

#include "platform/environment.h"

namespace fielddef {

WString GetEnv(const WString& name)
{
    const std::optional<std::u16string> value = platform::environmentVariable(name.Chars());
    return value ? WString(value->c_str()) : WString();
}

} // namespace fielddef
