#pragma once
// The system's Open and Save As dialogs, owned by the tool's dialog.
#include "foundation/wstring.h"
#include "tool_texts.h"

#include <windows.h>

namespace fielddef::tool {

// Filters are string-table texts in the "Name|pattern|...|" form. Both give
// the chosen path, or empty when the user cancelled. An Open dialog is
// titled with what it opens: Open and Import would otherwise look alike.
[[nodiscard]] WString chooseFileToOpen(HWND owner, const ToolTexts& texts, UINT filterId, UINT titleId);
[[nodiscard]] WString chooseFileToSave(HWND owner, const ToolTexts& texts, UINT filterId, UINT extensionId,
                                       const WString& initialPath);

} // namespace fielddef::tool
