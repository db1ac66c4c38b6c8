#include "grid_keys.h"

#include <commctrl.h>

namespace fielddef::tool {
namespace {

constexpr const wchar_t* previousProcedure = L"fielddef.previousProcedure";

LRESULT callPrevious(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, previousProcedure));
    if (message == WM_NCDESTROY) // the window's last message
        RemovePropW(window, previousProcedure);
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

void tellDialog(HWND window, GridAction action, LPARAM detail = 0)
{
    SendMessageW(GetParent(window), gridActionMessage, WPARAM(action), detail);
}

bool shiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// The characters of Tab, Enter and Escape, which follow their keys.
bool isKeyCharacter(WPARAM c) { return c == L'\t' || c == L'\r' || c == L'\n' || c == 0x1B; }

// A window of the dialog, a message box or file dialog of its own being none.
bool insideDialog(HWND dialog, HWND window) { return window && (window == dialog || IsChild(dialog, window)); }

LRESULT CALLBACK gridProcedure(HWND grid, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = callPrevious(grid, message, wParam, lParam);
        return key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN ? code | DLGC_WANTMESSAGE : code;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_F2: tellDialog(grid, GridAction::BeginEdit); return 0;
        case VK_RETURN: tellDialog(grid, GridAction::Down); return 0;
        case VK_INSERT: tellDialog(grid, GridAction::InsertRow); return 0;
        case VK_DELETE: tellDialog(grid, GridAction::DeleteRow); return 0;
        case VK_LEFT: tellDialog(grid, GridAction::ColumnLeft); return 0;
        case VK_RIGHT: tellDialog(grid, GridAction::ColumnRight); return 0;
        default: break;
        }
        break;
    case WM_CHAR:
        // Typing edits the cell; the list's own search by the first letters would only move the selection.
        if (!isKeyCharacter(wParam) && wParam >= L' ')
            tellDialog(grid, GridAction::TypeInCell, LPARAM(wParam));
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        tellDialog(grid, GridAction::EndEdit); // an editor would stay where its cell was
        break;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == HDN_BEGINTRACKW)
            tellDialog(grid, GridAction::EndEdit);
        break;
    default: break;
    }
    return callPrevious(grid, message, wParam, lParam);
}

LRESULT CALLBACK editorProcedure(HWND editor, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return callPrevious(editor, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
        // An open list of a drop-down takes Enter and Escape to close itself.
        const bool listOpen = SendMessageW(editor, CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (wParam == VK_TAB)
            return tellDialog(editor, shiftDown() ? GridAction::PreviousCell : GridAction::NextCell), 0;
        if (wParam == VK_RETURN && !listOpen)
            return tellDialog(editor, GridAction::Down), 0;
        if (wParam == VK_ESCAPE && !listOpen)
            return tellDialog(editor, GridAction::CancelEdit), 0;
        break;
    }
    case WM_CHAR:
        if (isKeyCharacter(wParam))
            return 0;
        break;
    case WM_KILLFOCUS:
        // Another window of the dialog ends the edit; a message box or
        // another program only borrows the focus.
        if (insideDialog(GetParent(editor), reinterpret_cast<HWND>(wParam)))
            tellDialog(editor, GridAction::EndEdit);
        break;
    default: break;
    }
    return callPrevious(editor, message, wParam, lParam);
}

void subclass(HWND window, WNDPROC procedure)
{
    SetPropW(window, previousProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

} // namespace

void watchGridKeys(HWND grid) { subclass(grid, gridProcedure); }
void watchEditorKeys(HWND editor) { subclass(editor, editorProcedure); }

} // namespace fielddef::tool
