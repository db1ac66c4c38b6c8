#include "database_preview.h"

#include "database_resource_ids.h"
#include "list_view.h"
#include "resource_ids.h"

#include <commctrl.h>

namespace fielddef::tool {
namespace {

struct Column {
    int id;
    UINT heading;
    int width; // dialog units
};
constexpr Column columns[] = {{DATABASE_COLUMN_NAME, IDS_COLUMN_BASE + COLUMN_NAME, 56},
                              {DATABASE_COLUMN_DATABASE_TYPE, IDS_DATABASE_TYPE_HEADING, 66},
                              {DATABASE_COLUMN_TYPE, IDS_COLUMN_BASE + COLUMN_TYPE, 40},
                              {DATABASE_COLUMN_LENGTH, IDS_COLUMN_BASE + COLUMN_LENGTH, 32},
                              {DATABASE_COLUMN_SAMPLE, IDS_COLUMN_BASE + COLUMN_SAMPLE, 60}};

} // namespace

void DatabasePreview::attach(HWND dialog, int id, const ToolTexts& texts)
{
    list_ = GetDlgItem(dialog, id);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (const Column& column : columns)
        addListColumn(dialog, list_, column.id, column.width, texts.text(column.heading));
}

void DatabasePreview::clear() { ListView_DeleteAllItems(list_); }

void DatabasePreview::show(const std::vector<FieldRow>& rows, const std::vector<odbc::ResultColumn>& described)
{
    clear();
    for (std::size_t i = 0; i < rows.size() && i < described.size(); ++i) {
        const FieldRow& row = rows[i];
        LVITEMW entry{};
        entry.mask = LVIF_TEXT;
        entry.iItem = int(i);
        entry.pszText = const_cast<wchar_t*>(wide(row.name));
        const int at = ListView_InsertItem(list_, &entry);
        setListCell(list_, at, DATABASE_COLUMN_DATABASE_TYPE, WString(std::u16string_view(described[i].typeName)));
        setListCell(list_, at, DATABASE_COLUMN_TYPE, row.keyword);
        setListCell(list_, at, DATABASE_COLUMN_LENGTH, takesLength(row) ? row.length : WString());
        setListCell(list_, at, DATABASE_COLUMN_SAMPLE, row.sample);
    }
}

} // namespace fielddef::tool
