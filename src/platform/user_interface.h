#pragma once
// What the driver shows a person: a message box, and a line for a debugger.
//
// Tests switch both to recording: the calls are kept instead of reaching
// the screen or a debugger, because a real message box would wait for a
// click that never comes. Only the instrumented build can record (see
// platform/call_failures.h): every module that ships shows every call.
#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::platform {

using WindowHandle = void*; // an HWND; null means no owner window

// MessageBoxW style bits and its answer.
inline constexpr std::uint32_t messageBoxOk = 0x00;
inline constexpr std::uint32_t messageBoxIconExclamation = 0x30;
inline constexpr int messageBoxAnsweredOk = 1; // IDOK

// GetActiveWindow: the active window of the calling thread, or null.
[[nodiscard]] WindowHandle activeWindow() noexcept;

// MessageBoxW(owner, text, caption, style): waits until the box is closed
// and returns the button that closed it.
int showMessageBox(WindowHandle owner, const char16_t* text, const char16_t* caption, std::uint32_t style) noexcept;
// OutputDebugStringW.
void sendDebugOutput(const char16_t* text) noexcept;

// Test seam, of the instrumented build.
struct UserInterfaceCall {
    enum class Kind : std::int32_t { MessageDialog = 1, DebugOutput = 2 };
    Kind kind;
    WindowHandle owner;
    std::u16string text;
    std::u16string caption;
    std::uint32_t style;
};

#if FIELDDEF_INSTRUMENTED
// Recording on or off; either way the record starts empty. While it is on,
// a message box answers OK at once.
void recordUserInterface(bool on) noexcept;
// The calls recorded since recording was last switched, oldest first.
[[nodiscard]] std::vector<UserInterfaceCall> recordedUserInterface();
// Used by the two calls above: records the call and answers true while
// recording is on; false means the call must reach the system. Null texts
// are recorded as empty.
[[nodiscard]] bool recordUserInterfaceCall(UserInterfaceCall::Kind kind, WindowHandle owner, const char16_t* text,
                                           const char16_t* caption, std::uint32_t style) noexcept;
#else
[[nodiscard]] constexpr bool recordUserInterfaceCall(UserInterfaceCall::Kind, WindowHandle, const char16_t*,
                                                     const char16_t*, std::uint32_t) noexcept
{
    return false;
}
#endif

} // namespace fielddef::platform
