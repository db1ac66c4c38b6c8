#include "database_preview.h"

#include "database_resource_ids.h"
#include "list_view.h"
#include "resource_ids.h"

#include <commctrl.h>

namespace fielddef::tool {
namespace {

constexpr PreviewColumn columns[] = {{DATABASE_COLUMN_NAME, IDS_COLUMN_BASE + COLUMN_NAME, 56},
                                     {DATABASE_COLUMN_DATABASE_TYPE, IDS_DATABASE_TYPE_HEADING, 66},
                                     {DATABASE_COLUMN_TYPE, IDS_COLUMN_BASE + COLUMN_TYPE, 40},
                                     {DATABASE_COLUMN_LENGTH, IDS_COLUMN_BASE + COLUMN_LENGTH, 32},
                                     {DATABASE_COLUMN_SAMPLE, IDS_COLUMN_BASE + COLUMN_SAMPLE, 60}};
constexpr FieldColumns fieldColumns{DATABASE_COLUMN_TYPE, DATABASE_COLUMN_LENGTH, DATABASE_COLUMN_SAMPLE};

} // namespace

void DatabasePreview::attach(HWND dialog, int id, const ToolTexts& texts)
{
    list_ = attachPreview(dialog, id, columns, texts);
}

void DatabasePreview::clear() { ListView_DeleteAllItems(list_); }

void DatabasePreview::show(const std::vector<FieldRow>& rows, const std::vector<odbc::ResultColumn>& described)
{
    clear();
    for (std::size_t i = 0; i < rows.size() && i < described.size(); ++i) {
        const int at = addPreviewRow(list_, int(i), rows[i], fieldColumns);
        setListCell(list_, at, DATABASE_COLUMN_DATABASE_TYPE, WString(std::u16string_view(described[i].typeName)));
    }
}

} // namespace fielddef::tool
