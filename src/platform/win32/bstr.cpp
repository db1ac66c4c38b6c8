#include "platform/system_bstr.h"

#include <windows.h>
// after windows.h, which it builds on
#include <oleauto.h>

namespace fielddef::platform {

char16_t* systemAllocateBstr(const char16_t* text) noexcept
{
    return reinterpret_cast<char16_t*>(SysAllocString(reinterpret_cast<const OLECHAR*>(text)));
}

void systemFreeBstr(char16_t* bstr) noexcept { SysFreeString(reinterpret_cast<BSTR>(bstr)); }

} // namespace fielddef::platform
