#pragma once
// The "Create File..." button: starting the outside definition tool
// "pmddt32.dll" found along the driver's search path, and the answer that
// puts the new file's path into the dialog.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "platform/module.h"
#include "properties/property_collection.h"

namespace fielddef {

inline constexpr const char16_t* definitionToolModule = u"pmddt32.dll";
// The buffer OpenForm writes the new path into, NUL included, in the ANSI code page.
inline constexpr std::size_t definitionToolResultBytes = 260;

// Tries the directories of the search path in order, always by full path.
// With an empty one, a module of that name already in the process (with a
// reference of the driver's own), else the system's places
// (systemToolDirectories). Null when none holds it.
[[nodiscard]] platform::ModuleHandle loadToolModule(const WString& fileName, const WString& searchPath);

// Runs the tool; true with the new path when it gave back a non-empty one.
// When the tool cannot be started the user is told in a message box.
[[nodiscard]] bool launchDefinitionTool(const WString& searchPath, const WString& language, WString& newPath);

// Appends the entry that tells the host to set the property `propertyName`
// to `value`. False when memory runs out.
bool addValueUpdate(PropertyCollection& answer, const WString& propertyName, const WString& value);

} // namespace fielddef
