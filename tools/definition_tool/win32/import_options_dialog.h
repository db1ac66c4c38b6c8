#pragma once
// "Import Options": after Import has read a CSV file, its guess of the
// delimiter, the encoding, the decimal mark, the order of dates and where
// the samples come from, each to be changed, with a preview of the fields
// the choices give and what the import decided, as a spreadsheet's text
// import dialog shows them.
#include "csv_import.h"
#include "tool_texts.h"

#include <windows.h>

#include <optional>

namespace fielddef::tool {

// Shows the dialog owned by `owner` in the language of `texts`, filled
// with `guessed`, the import of the CSV file at `path` without choices.
// The import of the choices OK was pressed with; nothing when the user
// cancelled.
[[nodiscard]] std::optional<CsvImport> runImportOptionsDialog(HWND owner, const ToolTexts& texts, const WString& path,
                                                              CsvImport guessed);

} // namespace fielddef::tool
