/*
 * Reads numbers with msvcrt's own parsers, which stop at the first unusable character: "12xy"
 * gives 12 and "xy" gives 0.
 */
#include "platform/number_text.h"

#include "platform/win32/msvcrt.h"

namespace fielddef::platform {

double readNumber(const char* text) noexcept { return __MINGW_IMP_SYMBOL(strtod)(text, nullptr); }

std::int64_t readInteger(const char16_t* text) noexcept
{
    constexpr int decimal = 10;
    return __MINGW_IMP_SYMBOL(_wcstoi64)(reinterpret_cast<const wchar_t*>(text), nullptr, decimal);
}

} // namespace fielddef::platform
