#pragma once
// What the tool says of a CSV import and of a paste, in its own languages
// around the import's own English words (as fielddef-import prints them).
#include "clipboard_rows.h"
#include "csv_import.h"
#include "tool_texts.h"

namespace fielddef::tool {

// Shown under the grid after Import: a warning when the file has no data
// rows, then each decision as a note, one a line.
[[nodiscard]] WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path);

// Shown under the grid after a paste: a heading left out, names typed as
// Import types a column with no values; empty when there is nothing to say.
[[nodiscard]] WString pasteNotes(const ToolTexts& texts, const PastedRows& pasted);

// Why a file that is no text (a workbook, a PDF) is not imported, and what to do instead.
[[nodiscard]] WString notCsvText(const ToolTexts& texts, const CsvImport& imported, const WString& path);

} // namespace fielddef::tool
