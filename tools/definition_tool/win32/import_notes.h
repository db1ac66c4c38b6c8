#pragma once
// What the tool says of a CSV import, in its own languages around the
// import's own English words (as fielddef-import prints them).
#include "csv_import.h"
#include "tool_texts.h"

namespace fielddef::tool {

// Shown after Import, under the grid and in its options dialog: a warning
// when the file has no data rows, then each decision as a note, one a
// line, the lines separated by `lineBreak`.
[[nodiscard]] WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path,
                                  const char16_t* lineBreak = u"\n");

// Why the file gives nothing to import (it cannot be read, it is no text,
// it has no header), and what to do instead; empty for a file imported.
[[nodiscard]] WString importRefusal(const ToolTexts& texts, const CsvImport& imported, const WString& path);

} // namespace fielddef::tool
