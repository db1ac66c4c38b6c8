#pragma once
// Where the definition tool is looked for: the directories of the host's
// search path, or, when the host names none, the system's own places.
#include "foundation/wstring.h"
#include "platform/module.h"

#include <vector>

namespace fielddef {

// A text with its %NAME% references replaced by the variables' values (an
// unset variable by nothing), pass after pass while a "%" is left. A value
// that keeps producing references stops after maxExpansionPasses passes.
// A pass whose result grows past maxExpandedLength (the system's limit for
// an environment value) gives the empty text: no directory is that long,
// and a variable that multiplies itself stops there instead of filling
// memory.
inline constexpr int maxExpansionPasses = 16;
inline constexpr int maxExpandedLength = 32767;
[[nodiscard]] WString expandEnvironmentReferences(const WString& text);

// The directories of a ";"-separated search path after expansion, each
// ending in a separator; empty pieces are skipped, blanks are kept. Only
// full paths are kept (IsFullPath): ".", "sub", "\dir", "C:sub", a blank
// before "C:\Tools" and what an unset %NAME% leaves relative all lean on
// the current directory or drive.
[[nodiscard]] std::vector<WString> listSearchDirectories(const WString& searchPath);

// The directories an empty search path stands for, in order: the host
// application's, the one the host set with SetDllDirectoryW, the driver's
// own, the system directory, the Windows directory, then each directory on
// PATH. Only full paths are kept, so the
// current directory (a relative PATH entry such as ".", or a place that
// could not be read) is never among them.
[[nodiscard]] std::vector<WString> systemToolDirectories(const platform::SystemLibraryPlaces& places);

} // namespace fielddef
