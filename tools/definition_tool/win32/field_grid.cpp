#include "field_grid.h"

#include "grid_keys.h"
#include "list_view.h"
#include "resource_ids.h"
#include "tool_texts.h"

#include <algorithm>
#include <iterator>

namespace fielddef::tool {
namespace {

// Both numberings are used for the same columns: texts are set by the COLUMN_ ids, while the
// current cell is located and read by GridColumn. If they drifted apart, the frame would land on
// another cell than the one filled.
static_assert(COLUMN_NAME == int(GridColumn::Name) && COLUMN_TYPE == int(GridColumn::Type) &&
                  COLUMN_LENGTH == int(GridColumn::Length) && COLUMN_SAMPLE == int(GridColumn::Sample) &&
                  COLUMN_VERDICT == int(GridColumn::Verdict),
              "the resource script numbers the headings as the grid its columns");

struct Column {
    int id;
    int width; // dialog units
};
constexpr Column columns[] = {
    {COLUMN_NAME, 62}, {COLUMN_TYPE, 46}, {COLUMN_LENGTH, 48}, {COLUMN_SAMPLE, 80}, {COLUMN_VERDICT, 148}};

} // namespace

void FieldGrid::attach(HWND dialog, int id, const ToolTexts& texts)
{
    dialog_ = dialog;
    list_ = GetDlgItem(dialog, id);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_INFOTIP | LVS_EX_LABELTIP);
    for (const Column& column : columns)
        addListColumn(dialog, list_, column.id, column.width, texts.text(IDS_COLUMN_BASE + UINT(column.id)));
    watchGridKeys(list_);
    verdictWidth_ = ListView_GetColumnWidth(list_, COLUMN_VERDICT);
}

std::size_t FieldGrid::rowCount() const { return std::size_t(ListView_GetItemCount(list_)); }

std::vector<int> FieldGrid::columnWidths() const
{
    std::vector<int> widths;
    for (const Column& column : columns)
        widths.push_back(ListView_GetColumnWidth(list_, column.id));
    return widths;
}

void FieldGrid::setColumnWidths(const std::vector<int>& widths)
{
    for (std::size_t i = 0; i < widths.size() && i < std::size(columns); ++i)
        ListView_SetColumnWidth(list_, columns[i].id, widths[i]);
}

void FieldGrid::fillWidth() const
{
    if (!list_)
        return; // sized before it is set up
    RECT client{};
    GetClientRect(list_, &client);
    // Room for a vertical scroll bar whether it shows or not, so that a
    // longer table does not bring a horizontal one.
    int room = client.right - GetSystemMetrics(SM_CXVSCROLL);
    for (const Column& column : columns)
        if (column.id != COLUMN_VERDICT)
            room -= ListView_GetColumnWidth(list_, column.id);
    ListView_SetColumnWidth(list_, COLUMN_VERDICT, std::max(room, verdictWidth_));
}

void FieldGrid::setRowCount(std::size_t count)
{
    ListView_SetItemCountEx(list_, int(count), 0);
    InvalidateRect(list_, nullptr, FALSE);
}

void FieldGrid::rowChanged(std::size_t index) { ListView_RedrawItems(list_, int(index), int(index)); }

std::size_t FieldGrid::selectedRow() const
{
    // The row last clicked or moved to, among several selected.
    const int focused = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
    if (focused >= 0 && ListView_GetItemState(list_, focused, LVIS_SELECTED))
        return std::size_t(focused);
    const int selected = ListView_GetNextItem(list_, -1, LVNI_SELECTED);
    return selected < 0 ? noRow : std::size_t(selected);
}

std::vector<std::size_t> FieldGrid::selectedRows() const
{
    std::vector<std::size_t> rows;
    for (int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list_, row, LVNI_SELECTED))
        rows.push_back(std::size_t(row));
    return rows;
}

std::size_t FieldGrid::focusedRow() const
{
    const int focused = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
    return focused < 0 ? noRow : std::size_t(focused);
}

void FieldGrid::select(std::size_t index, std::size_t count)
{
    ListView_SetItemState(list_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (index == noRow)
        return;
    for (std::size_t row = index + 1; row < index + count; ++row)
        ListView_SetItemState(list_, int(row), LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list_, int(index), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list_, int(index), FALSE);
}

void FieldGrid::setColumn(GridColumn column)
{
    column_ = column;
    // The list knows nothing of the current column, so it must repaint to move the frame.
    InvalidateRect(list_, nullptr, FALSE);
}

RECT FieldGrid::cellRect(std::size_t row, GridColumn column) const
{
    RECT cell{};
    // The first column's bounds are the whole row's; its label is the cell.
    ListView_GetSubItemRect(list_, int(row), int(column), column == GridColumn::Name ? LVIR_LABEL : LVIR_BOUNDS, &cell);
    return cell;
}

void FieldGrid::placeEditor(HWND editor, CellPlace place, bool wholeRow) const
{
    ListView_EnsureVisible(list_, int(place.row), FALSE);
    RECT cell = cellRect(place.row, place.column);
    if (wholeRow)
        cell.right = cellRect(place.row, GridColumn::Sample).right;
    RECT visible{};
    GetClientRect(list_, &visible);
    cell.right = std::min(cell.right, visible.right);
    MapWindowPoints(list_, dialog_, reinterpret_cast<POINT*>(&cell), 2);
    // A little taller than the row, so that the editor's frame leaves room for its text.
    RECT grow{0, 0, 0, 1};
    MapDialogRect(dialog_, &grow);
    SetWindowPos(editor, HWND_TOP, cell.left, cell.top - grow.bottom, cell.right - cell.left,
                 cell.bottom - cell.top + 2 * grow.bottom, SWP_SHOWWINDOW);
    SetFocus(editor);
}

LRESULT FieldGrid::customDraw(NMLVCUSTOMDRAW& draw) const
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        // With nothing selected this compares against noRow, which matches no item.
        return draw.nmcd.dwItemSpec == selectedRow() ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
    case CDDS_ITEMPOSTPAINT: {
        // The current cell stands out of the selected row as a framed cell
        // of its own, as in a spreadsheet.
        const int row = int(draw.nmcd.dwItemSpec);
        // Holds 255 characters and the closing NUL; longer text is cut in the drawing only.
        wchar_t text[256] = {};
        ListView_GetItemText(list_, row, int(column_), text, int(std::size(text)));
        RECT cell = cellRect(draw.nmcd.dwItemSpec, column_);
        const HDC dc = draw.nmcd.hdc;
        FillRect(dc, &cell, GetSysColorBrush(COLOR_WINDOW));
        // Each ring shrinks the rectangle by a pixel per side, so the text is laid out inside the
        // frame.
        for (int ring = 0; ring < 2; ++ring) {
            FrameRect(dc, &cell, GetSysColorBrush(COLOR_WINDOWTEXT));
            InflateRect(&cell, -1, -1);
        }
        RECT margin{0, 0, 2, 0}; // as the list's own cells keep
        MapDialogRect(dialog_, &margin);
        cell.left += margin.right;
        cell.right -= margin.right;
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text, -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        return CDRF_DODEFAULT;
    }
    default: return CDRF_DODEFAULT;
    }
}

} // namespace fielddef::tool
