#pragma once
// The few places the driver speaks to the user directly: a message box and
// a line for the debugger. Tests switch on recording, so that nothing ever
// waits for a person to close a dialog.
#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::platform {

enum class MessageBoxOwner {
    None,         // no owner window
    ActiveWindow, // the active window of the calling thread (GetActiveWindow)
};

inline constexpr std::uint32_t exclamationOk = 0x30; // MB_OK | MB_ICONEXCLAMATION

// MessageBoxW; returns when the user has closed it.
void showMessageBox(MessageBoxOwner owner, const char16_t* text, const char16_t* caption, std::uint32_t style);
// OutputDebugStringW.
void sendDebugOutput(const char16_t* text);

struct RecordedMessageBox {
    MessageBoxOwner owner;
    std::u16string text;
    std::u16string caption;
    std::uint32_t style;
};

// From now on message boxes and debugger lines are recorded, not shown.
void recordUserInterface();
[[nodiscard]] std::vector<RecordedMessageBox> recordedMessageBoxes();
[[nodiscard]] std::vector<std::u16string> recordedDebugOutput();
void clearUserInterfaceRecord();

} // namespace fielddef::platform
