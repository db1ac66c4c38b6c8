#pragma once
// The comment line that begins every file the tool writes, in one place
// for the dialog's string table (definition_tool.rc includes this file)
// and for fielddef-import, so that both write the same bytes.
#define FIELDDEF_TOOL_MADE_BY "Made by the Database Definition Tool (pmddt32.dll)"
