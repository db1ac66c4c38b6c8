#include "platform/user_interface.h"

#include <windows.h>

namespace fielddef::platform {

void presentMessageBox(MessageBoxOwner owner, const char16_t* text, const char16_t* caption, std::uint32_t style)
{
    HWND window = owner == MessageBoxOwner::ActiveWindow ? GetActiveWindow() : nullptr;
    MessageBoxW(window, reinterpret_cast<const wchar_t*>(text), reinterpret_cast<const wchar_t*>(caption), style);
}

void presentDebugOutput(const char16_t* text) { OutputDebugStringW(reinterpret_cast<const wchar_t*>(text)); }

} // namespace fielddef::platform
