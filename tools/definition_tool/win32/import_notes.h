#pragma once
// What the tool says of a CSV import, in its own languages around the
// import's own English words (as fielddef-import prints them).
#include "csv_import.h"
#include "tool_texts.h"

namespace fielddef::tool {

// Shown under the grid after Import: a warning when the file has no data
// rows, then each decision as a note, one a line.
[[nodiscard]] WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path);

// Why a file that is no text (a workbook, a PDF) is not imported, and what to do instead.
[[nodiscard]] WString notCsvText(const ToolTexts& texts, const CsvImport& imported, const WString& path);

} // namespace fielddef::tool
