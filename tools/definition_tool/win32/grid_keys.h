#pragma once
// The keys of the grid and of its cell editors. The dialog manager would
// take Enter for OK, Tab for the next control and Escape for Cancel; in the
// grid they edit instead, so these windows claim them and hand them to the
// dialog as grid actions.
#include <windows.h>

namespace fielddef::tool {

enum class GridAction : WPARAM {
    BeginEdit,    // F2 on the grid
    TypeInCell,   // a character typed on the grid; lParam holds it
    NextCell,     // Tab in an editor
    PreviousCell, // Shift+Tab in an editor
    Down,         // Enter, on the grid or in an editor; the Down key on the grid's last row
    CancelEdit,   // Escape in an editor
    InsertRow,    // Insert on the grid
    DeleteRow,    // Ctrl+Delete on the grid
    ClearCell,    // Delete on the grid
    Undo,         // Ctrl+Z on the grid
    Redo,         // Ctrl+Y on the grid
    Copy,         // Ctrl+C on the grid
    Cut,          // Ctrl+X on the grid
    Paste,        // Ctrl+V on the grid
    ColumnLeft,   // Left arrow on the grid
    ColumnRight,  // Right arrow on the grid
    EndEdit,      // an editor lost the focus to another control of the dialog, or the grid scrolls
};

// Sent to the window's parent: wParam a GridAction, lParam as the action says.
inline constexpr UINT gridActionMessage = WM_APP + 2;

// Both take over the window's keys for its lifetime.
void watchGridKeys(HWND grid);
void watchEditorKeys(HWND editor);

} // namespace fielddef::tool
