#include "list_view.h"

#include "tool_texts.h"

#include <commctrl.h>

namespace fielddef::tool {

void addListColumn(HWND dialog, HWND list, int column, int width, const WString& heading)
{
    RECT pixels{0, 0, width, 0};
    MapDialogRect(dialog, &pixels);
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    entry.pszText = const_cast<wchar_t*>(wide(heading));
    entry.cx = pixels.right;
    entry.iSubItem = column;
    ListView_InsertColumn(list, column, &entry);
}

void setListCell(HWND list, int row, int column, const WString& text)
{
    ListView_SetItemText(list, row, column, const_cast<wchar_t*>(wide(text)));
}

} // namespace fielddef::tool
