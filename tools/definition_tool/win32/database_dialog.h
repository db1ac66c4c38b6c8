#pragma once
// "From Database...": a data source or a connection string, the tables it
// holds, and a preview of the fields one of them gives, with their types.
#include "field_table.h"
#include "tool_texts.h"

#include <windows.h>

#include <optional>

namespace fielddef::tool {

// Shows the dialog owned by `owner` in the language of `texts`. The fields
// of the table chosen, in the table of a new file whose comment line names
// the data source and the table (never a password), as fielddef-import
// writes them; nothing when the user cancelled.
[[nodiscard]] std::optional<FieldTable> runDatabaseDialog(HWND owner, const ToolTexts& texts);

} // namespace fielddef::tool
