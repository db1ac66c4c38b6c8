#include "window_text.h"

#include "tool_texts.h"

#include <string>

namespace fielddef::tool {

WString windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return fromWide(text.c_str());
}

} // namespace fielddef::tool
