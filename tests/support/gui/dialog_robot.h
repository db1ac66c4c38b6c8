#pragma once
// Driving a dialog of this process the way a person would: through its own
// controls, from a second thread, while the thread that opened it waits in
// the dialog's modal loop.
//
// Every wait has a time limit, and a failed run closes whatever windows are
// left, so a test can fail but never hang.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace fielddef::testing {

// How long the robot waits for a window or for a control to change.
inline constexpr DWORD robotPatienceMs = 10000;

class DialogRobot {
public:
    explicit DialogRobot(HWND dialog) : dialog_(dialog) {}

    [[nodiscard]] HWND window() const noexcept { return dialog_; }
    [[nodiscard]] std::wstring title() const;
    [[nodiscard]] HWND control(int id) const;

    // WM_SETTEXT, which an edit control reports to its dialog as a change;
    // for a combo box with an edit box, into that edit box, which reports it
    // as an edit of the combo box.
    void setText(int id, const std::wstring& text) const;
    [[nodiscard]] std::wstring text(int id) const;
    // A combo box choice, reported to the dialog as a selection change.
    void choose(int id, const std::wstring& item) const;
    [[nodiscard]] std::wstring chosen(int id) const;
    [[nodiscard]] bool enabled(int id) const;
    // A click on the button; fails the test when it is disabled or hidden.
    // Returns without waiting when the click opens a window of its own.
    void press(int id) const;

    // The items of the list box `id`, and a choice of one, reported to the
    // dialog as a selection change.
    [[nodiscard]] std::vector<std::wstring> listItems(int id) const;
    void pick(int id, const std::wstring& item) const;

    // The list view `id` of the dialog.
    [[nodiscard]] int rowCount(int id) const;
    [[nodiscard]] std::wstring cell(int id, int row, int column) const;
    [[nodiscard]] std::wstring heading(int id, int column) const;
    void selectRow(int id, int row) const;
    // Adds the row to the selection of a list that selects several, as Ctrl and a click do.
    void selectAlso(int id, int row) const;
    [[nodiscard]] int selectedRow(int id) const;
    // The cell's rectangle on the screen.
    [[nodiscard]] RECT cellRect(int id, int row, int column) const;
    // Mouse clicks in the middle of the cell, as the mouse sends them.
    void click(int id, int row, int column) const;
    void doubleClick(int id, int row, int column) const;

    // Keys as the focused control of the dialog receives them; `alt` sends
    // a system key, as an accelerator is typed.
    void key(WPARAM virtualKey) const;
    // A key as the control `id` receives it when it has the focus: for a
    // key right after a message box, whose end Wine without a window
    // manager does not always hand the focus back from.
    void keyIn(int id, WPARAM virtualKey) const;
    void altKey(wchar_t letter) const;
    // Holds Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) down, or
    // lets it go, as the dialog's thread reads the keyboard, for the keys
    // sent meanwhile.
    void holdKey(WPARAM modifier, bool down) const;
    // The characters as typed into the focused control.
    void type(const std::wstring& text) const;
    [[nodiscard]] HWND focus() const;

    // A window that this dialog owns (a message box, a file dialog): one
    // there now, or one that comes within the patience; null for none.
    [[nodiscard]] HWND ownedWindow() const;
    [[nodiscard]] HWND waitForOwnedWindow() const;
    // The text of a message box.
    [[nodiscard]] static std::wstring messageText(HWND box);

private:
    HWND dialog_;
};

// A visible top-level window of this process with the class and title; null
// when none came within the patience.
[[nodiscard]] HWND waitForWindow(const wchar_t* className, const std::wstring& title);

// Waits until `done` holds; false when it did not within the patience.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done);

// Chooses a file in a system Open or Save As dialog and presses its OK button.
void chooseInFileDialog(HWND fileDialog, const std::wstring& path);

// Runs `call` on this thread, which opens a modal dialog titled `title`,
// and `drive` on a second thread with a robot for it. When `drive` returns
// (or never finds the dialog) every window of the process that is left is
// closed, so that `call` returns; a call that still does not return ends
// the process.
void driveDialog(const std::wstring& title, const std::function<void()>& call,
                 const std::function<void(DialogRobot&)>& drive);

// The same for a program that `call` starts and waits for: `drive` gets a
// robot for the program's dialog titled `title`; a program still running
// when `drive` has returned and the patience is over is ended, so that
// `call` returns. The robot works across processes for what Windows
// carries between them: button clicks, window texts, counts.
void driveProgramDialog(const std::wstring& title, const std::function<void()>& call,
                        const std::function<void(DialogRobot&)>& drive);

// Captures the window as it is on the screen into a PNG file.
[[nodiscard]] bool saveScreenshot(HWND window, const std::wstring& pngPath);

} // namespace fielddef::testing
