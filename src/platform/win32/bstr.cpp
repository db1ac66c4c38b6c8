/*
 * Makes and frees system strings, which carry their length in front of the text. Null text, a
 * planned failure and exhausted memory each return null.
 */
#include "platform/bstr.h"

#include "platform/call_failures.h"

#include <windows.h>
// after windows.h, which it builds on
#include <oleauto.h>

namespace fielddef::platform {

char16_t* allocateBstr(const char16_t* text) noexcept
{
    if (!text || callPlannedToFail(FallibleCall::Allocation))
        return nullptr;
    return reinterpret_cast<char16_t*>(SysAllocString(reinterpret_cast<const OLECHAR*>(text)));
}

void freeBstr(char16_t* bstr) noexcept { SysFreeString(reinterpret_cast<BSTR>(bstr)); }

} // namespace fielddef::platform
