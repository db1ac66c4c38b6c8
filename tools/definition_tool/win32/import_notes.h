#pragma once
// What the tool says of a CSV import and of a paste, in its own languages
// around the import's own English words (as fielddef-import prints them).
#include "clipboard_rows.h"
#include "csv_import.h"
#include "tool_texts.h"

namespace fielddef::tool {

// Shown after Import, under the grid and in its options dialog: a warning
// when the file has no data rows, then each decision as a note, one a
// line, the lines separated by `lineBreak`.
[[nodiscard]] WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path,
                                  const char16_t* lineBreak = u"\n");

// Shown under the grid after a paste: a heading left out, names typed as
// Import types a column with no values; empty when there is nothing to say.
[[nodiscard]] WString pasteNotes(const ToolTexts& texts, const PastedRows& pasted);

// Why the file gives nothing to import (it cannot be read, it is no text,
// it has no header), and what to do instead; empty for a file imported.
[[nodiscard]] WString importRefusal(const ToolTexts& texts, const CsvImport& imported, const WString& path);

} // namespace fielddef::tool
