#pragma once
// The "Create File..." button: starting the outside definition tool
// "pmddt32.dll" found along the driver's search path, and the answer that
// puts the new file's path into the dialog.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "platform/module.h"
#include "properties/property_collection.h"

#include <vector>

namespace fielddef {

inline constexpr const char16_t* definitionToolModule = u"pmddt32.dll";
// The buffer OpenForm writes the new path into, NUL included, in the ANSI code page.
inline constexpr std::size_t definitionToolResultBytes = 260;

// A text with its %NAME% references replaced by the variables' values (an
// unset variable by nothing), pass after pass while a "%" is left. A value
// that keeps producing references stops after maxExpansionPasses passes.
inline constexpr int maxExpansionPasses = 16;
[[nodiscard]] WString expandEnvironmentReferences(const WString& text);

// The directories of a ";"-separated search path after expansion, each
// ending in a separator; empty pieces are skipped, blanks are kept.
[[nodiscard]] std::vector<WString> listSearchDirectories(const WString& searchPath);

// An empty search path leaves the choice of directories to the system;
// otherwise only its directories are tried, in order. Null when none holds it.
[[nodiscard]] platform::ModuleHandle loadToolModule(const WString& fileName, const WString& searchPath);

// Runs the tool; true with the new path when it gave back a non-empty one.
// When the tool cannot be started the user is told in a message box.
[[nodiscard]] bool launchDefinitionTool(const WString& searchPath, const WString& language, WString& newPath);

// Appends the entry that tells the host to set the property `propertyName`
// to `value`. False when memory runs out.
bool addValueUpdate(PropertyCollection& answer, const WString& propertyName, const WString& value);

} // namespace fielddef
