#include "list_view.h"

#include <commctrl.h>

namespace fielddef::tool {
namespace {

// A new row at `row` with `firstCell` in its first column; the row's index.
int addListRow(HWND list, int row, const WString& firstCell)
{
    LVITEMW entry{};
    entry.mask = LVIF_TEXT;
    entry.iItem = row;
    entry.pszText = const_cast<wchar_t*>(wide(firstCell));
    return ListView_InsertItem(list, &entry);
}

} // namespace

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

HWND attachPreview(HWND dialog, int id, std::span<const PreviewColumn> columns, const ToolTexts& texts)
{
    HWND list = GetDlgItem(dialog, id);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (const PreviewColumn& column : columns)
        addListColumn(dialog, list, column.id, column.width, texts.text(column.heading));
    return list;
}

int addPreviewRow(HWND list, int row, const FieldRow& field, FieldColumns columns)
{
    const int at = addListRow(list, row, field.name);
    setListCell(list, at, columns.type, field.keyword);
    setListCell(list, at, columns.length, takesLength(field) ? field.length : WString());
    setListCell(list, at, columns.sample, field.sample);
    return at;
}

} // namespace fielddef::tool
