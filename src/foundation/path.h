#pragma once
// Telling relative paths from absolute ones and resolving them against a
// base directory. Both U+002F and U+005C separate; results use U+005C.
#include "foundation/wstring.h"

namespace fielddef {

// False for a network path (two leading U+005C) and for any text with a
// colon; true otherwise, including a path rooted on the current drive and a
// path of blanks. Surrounding blanks are ignored.
[[nodiscard]] bool IsRelativePath(const WString& path);

// True for a path that names the same place whatever the current directory
// and drive: a drive letter, a colon and a separator, or two leading
// separators (a network or device path). Nothing is trimmed, so "C:tools"
// and " C:\tools" (a blank first), which IsRelativePath calls absolute,
// are not full paths: both lean on a current directory.
[[nodiscard]] bool IsFullPath(const WString& path);

// An empty or absolute path comes back unchanged (blanks included). A
// relative one is joined to the base's drive and directory, "." and ".."
// applied; without a drive in the base, or with nothing left to join, it
// comes back trimmed.
[[nodiscard]] WString ResolvePath(const WString& path, const WString& base);

} // namespace fielddef
