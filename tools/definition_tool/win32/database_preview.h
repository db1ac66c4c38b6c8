#pragma once
// The preview of the fields a database table gives: a list view with a row
// for each, its name, the database's type, the field type, the length and
// the sample, as OK hands them to the grid.
#include "database_columns.h"
#include "field_row.h"
#include "tool_texts.h"

#include <windows.h>

#include <vector>

namespace fielddef::tool {

class DatabasePreview {
public:
    // Sets up the list view `id` of the dialog with its columns and headings.
    void attach(HWND dialog, int id, const ToolTexts& texts);
    void clear();
    // One row a field; `columns` are the database's, in the same order.
    void show(const std::vector<FieldRow>& rows, const std::vector<odbc::ResultColumn>& columns);

private:
    HWND list_ = nullptr;
};

} // namespace fielddef::tool
