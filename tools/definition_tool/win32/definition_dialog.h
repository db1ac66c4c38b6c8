#pragma once
// The tool's modal dialog: the grid of fields with a verdict per row, the
// file to write, and OK, which writes it.
#include "foundation/wstring.h"
#include "tool_texts.h"

#include <windows.h>

namespace fielddef::tool {

// Shows the dialog owned by `owner` (null for none) under `title`, in the
// language of `texts`, with the rows of the definition file `file` (a full
// path; empty for new rows; a file not there yet is the one OK writes);
// returns when the user closes it. The full path of the file written, or
// empty when no file was written.
[[nodiscard]] WString runDefinitionDialog(HWND owner, const WString& title, const ToolTexts& texts,
                                          const WString& file = WString());

} // namespace fielddef::tool
