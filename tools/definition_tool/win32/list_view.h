#pragma once
// The steps of filling a list view in report mode that the tool's lists share.
#include "foundation/wstring.h"

#include <windows.h>

namespace fielddef::tool {

// Adds column `column` under `heading`, `width` dialog units of `dialog` wide.
void addListColumn(HWND dialog, HWND list, int column, int width, const WString& heading);

void setListCell(HWND list, int row, int column, const WString& text);

} // namespace fielddef::tool
