#include "platform/number_text.h"

#include "platform/win32/msvcrt.h"

namespace fielddef::platform {

std::size_t formatTwoDecimals(double number, std::span<char16_t> text) noexcept
{
    if (text.empty())
        return 0;
    // The runtime counts no terminator, and writes none when the text fills the buffer.
    const int written =
        __MINGW_IMP_SYMBOL(_snwprintf)(reinterpret_cast<wchar_t*>(text.data()), text.size(), L"%.2f", number);
    return written >= 0 && std::size_t(written) < text.size() ? std::size_t(written) : 0;
}

} // namespace fielddef::platform
