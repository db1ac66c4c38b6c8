#pragma once
// A modal dialog of the tool's module, run by an object that handles its
// messages from WM_INITDIALOG on.
#include <windows.h>

namespace fielddef::tool {

class ModalDialog {
public:
    ModalDialog() = default;
    virtual ~ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // WM_INITDIALOG: the dialog's window and its controls are there.
    virtual void initialize(HWND window) = 0;
    // WM_COMMAND: a control's notification, a button's click, Enter or Escape.
    virtual void command(int id, int code) = 0;
    // Any other message: the dialog procedure's answer, FALSE when the
    // dialog manager is to handle it.
    virtual INT_PTR handle(UINT, WPARAM, LPARAM) { return FALSE; }
};

// Shows the dialog of template `id` owned by `owner` (null for none) and
// returns when it ends. No exception of `dialog`'s reaches the dialog
// manager: a step that failed leaves the dialog as it was.
void runModalDialog(ModalDialog& dialog, int id, HWND owner);

} // namespace fielddef::tool
