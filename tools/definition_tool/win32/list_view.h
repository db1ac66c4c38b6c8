#pragma once
// The steps of filling a list view in report mode that the tool's lists share.
#include "field_row.h"
#include "foundation/wstring.h"
#include "tool_texts.h"

#include <windows.h>

#include <span>

namespace fielddef::tool {

// Adds column `column` under `heading`, `width` dialog units of `dialog` wide.
void addListColumn(HWND dialog, HWND list, int column, int width, const WString& heading);

void setListCell(HWND list, int row, int column, const WString& text);

// A column of a preview of fields: its number, its heading's text and its width in dialog units.
struct PreviewColumn {
    int id;
    UINT heading;
    int width;
};

// The list view `id` of `dialog` set up as a preview of fields (whole rows
// selected, grid lines) with `columns`, headed in the language of `texts`.
[[nodiscard]] HWND attachPreview(HWND dialog, int id, std::span<const PreviewColumn> columns, const ToolTexts& texts);

// Where a preview shows a field's cells; the name is always the first.
struct FieldColumns {
    int type;
    int length;
    int sample;
};

// The row `row` of a preview, the field as OK hands it to the grid; the row's index.
int addPreviewRow(HWND list, int row, const FieldRow& field, FieldColumns columns);

} // namespace fielddef::tool
