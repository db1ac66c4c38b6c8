#include "modal_dialog.h"

#include "tool_texts.h"

namespace fielddef::tool {
namespace {

INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog)
        return FALSE;
    try {
        switch (message) {
        case WM_INITDIALOG: dialog->initialize(window); return TRUE;
        case WM_COMMAND: dialog->command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        default: return dialog->handle(message, wParam, lParam);
        }
    } catch (...) {
        // Nothing may escape into the dialog manager.
        return FALSE;
    }
}

} // namespace

void runModalDialog(ModalDialog& dialog, int id, HWND owner)
{
    DialogBoxParamW(toolModule(), MAKEINTRESOURCEW(id), owner, &procedure, reinterpret_cast<LPARAM>(&dialog));
}

} // namespace fielddef::tool
