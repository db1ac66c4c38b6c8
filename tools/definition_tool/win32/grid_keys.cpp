#include "grid_keys.h"

#include <commctrl.h>

#include <string>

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

// The action of Ctrl and a letter the grid takes.
GridAction controlAction(WPARAM letter)
{
    switch (letter) {
    case 'Z': return GridAction::Undo;
    case 'Y': return GridAction::Redo;
    case 'C': return GridAction::Copy;
    case 'X': return GridAction::Cut;
    default: return GridAction::Paste;
    }
}

bool shiftDown() { return GetKeyState(VK_SHIFT) < 0; }
bool controlDown() { return GetKeyState(VK_CONTROL) < 0; }

bool onLastRow(HWND grid)
{
    const int count = ListView_GetItemCount(grid);
    return count > 0 && ListView_GetNextItem(grid, -1, LVNI_FOCUSED) == count - 1;
}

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
        case VK_DOWN:
            // Below the last row a new one starts; Shift and Ctrl select as ever.
            if (shiftDown() || controlDown() || !onLastRow(grid))
                break;
            tellDialog(grid, GridAction::Down);
            return 0;
        case VK_INSERT: tellDialog(grid, GridAction::InsertRow); return 0;
        case VK_DELETE:
            tellDialog(grid, controlDown() ? GridAction::DeleteRow : GridAction::ClearCell);
            return 0;
        case 'Z':
        case 'Y':
        case 'C':
        case 'X':
        case 'V':
            if (!controlDown())
                break;
            tellDialog(grid, controlAction(wParam));
            return 0;
        case VK_LEFT: tellDialog(grid, GridAction::ColumnLeft); return 0;
        case VK_RIGHT: tellDialog(grid, GridAction::ColumnRight); return 0;
        default: break;
        }
        break;
    case WM_CHAR:
        // Typing edits the cell; the list's own search by the first letters would only move the selection.
        // Ctrl+Z and Ctrl+Y come as control characters, below ' '.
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

// The keyword whose beginning was typed: `typed` after what was typed
// within the last second, or alone; -1 when no keyword begins so.
// What was typed into the keyword box since it took the focus; one editor
// is open at a time, on the dialog's thread.
struct TypedAhead {
    std::wstring prefix;
    LONG at = 0; // GetMessageTime of the last character
};
TypedAhead typedAhead;

int keywordTypedAhead(HWND box, std::wstring& prefix, LONG& at, wchar_t typed)
{
    constexpr LONG pauseMs = 1000; // a pause starts a new beginning
    const LONG now = GetMessageTime();
    prefix = now - at > pauseMs ? std::wstring(1, typed) : prefix + typed;
    at = now;
    // A keyword typed whole before one that begins with it: "date" is not "datetime".
    const auto find = [box](const std::wstring& text) {
        const auto typedText = reinterpret_cast<LPARAM>(text.c_str());
        const auto exact = int(SendMessageW(box, CB_FINDSTRINGEXACT, WPARAM(-1), typedText));
        return exact != CB_ERR ? exact : int(SendMessageW(box, CB_FINDSTRING, WPARAM(-1), typedText));
    };
    int found = find(prefix);
    if (found == CB_ERR && prefix.size() > 1) {
        prefix = std::wstring(1, typed);
        found = find(prefix);
    }
    return found == CB_ERR ? -1 : found;
}

bool isKeywordBox(HWND editor)
{
    wchar_t name[16] = {};
    GetClassNameW(editor, name, 16);
    return lstrcmpiW(name, WC_COMBOBOXW) == 0;
}

// A drop-down list by itself picks the next item with the last letter
// typed (under Wine "long" ends on "number"); a keyword is found by all
// the letters typed in a row instead, as in a list of files.
void typeAhead(HWND box, wchar_t typed)
{
    const int found = keywordTypedAhead(box, typedAhead.prefix, typedAhead.at, typed);
    if (found < 0 || found == SendMessageW(box, CB_GETCURSEL, 0, 0))
        return;
    SendMessageW(box, CB_SETCURSEL, WPARAM(found), 0);
    SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), LPARAM(box));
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
        if (wParam >= L' ' && isKeywordBox(editor)) {
            typeAhead(editor, wchar_t(wParam));
            return 0;
        }
        break;
    case WM_SETFOCUS:
        typedAhead = TypedAhead{}; // a new edit starts a new beginning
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
