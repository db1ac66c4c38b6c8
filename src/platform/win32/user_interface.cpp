/*
 * Shows message boxes and writes debug text through Windows, but offers each such call to
 * recordUserInterfaceCall first; when that returns true, Windows is not called.
 */
#include "platform/user_interface.h"

#include <windows.h>

namespace fielddef::platform {

// Styles and answers pass through untranslated, so these constants must equal the Windows ones.
static_assert(messageBoxOk == MB_OK && messageBoxIconExclamation == MB_ICONEXCLAMATION &&
              messageBoxAnsweredOk == IDOK);

WindowHandle activeWindow() noexcept { return GetActiveWindow(); }

int showMessageBox(WindowHandle owner, const char16_t* text, const char16_t* caption, std::uint32_t style) noexcept
{
    // A recorded box answers as if OK had been pressed.
    if (recordUserInterfaceCall(UserInterfaceCall::Kind::MessageDialog, owner, text, caption, style))
        return messageBoxAnsweredOk;
    return MessageBoxW(static_cast<HWND>(owner), reinterpret_cast<const wchar_t*>(text),
                       reinterpret_cast<const wchar_t*>(caption), style);
}

void sendDebugOutput(const char16_t* text) noexcept
{
    if (recordUserInterfaceCall(UserInterfaceCall::Kind::DebugOutput, nullptr, text, nullptr, 0))
        return;
    OutputDebugStringW(reinterpret_cast<const wchar_t*>(text));
}

} // namespace fielddef::platform
