// Stand-in for the user interface: nothing is shown; a box answers OK.
#include "platform/user_interface.h"

namespace fielddef::platform {

WindowHandle activeWindow() noexcept { return nullptr; }

int showMessageBox(WindowHandle owner, const char16_t* text, const char16_t* caption, std::uint32_t style) noexcept
{
    (void)recordUserInterfaceCall(UserInterfaceCall::Kind::MessageDialog, owner, text, caption, style);
    return messageBoxAnsweredOk;
}

void sendDebugOutput(const char16_t* text) noexcept
{
    (void)recordUserInterfaceCall(UserInterfaceCall::Kind::DebugOutput, nullptr, text, nullptr, 0);
}

} // namespace fielddef::platform
