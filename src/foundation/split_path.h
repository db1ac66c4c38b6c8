#pragma once
// A path cut into drive, directory, base name and extension, the way the C
// runtime's _wsplitpath cuts it.
#include "foundation/wstring.h"

namespace fielddef {

struct PathParts {
    WString drive;     // "C:" or empty
    WString directory; // up to and including the last separator
    WString baseName;  // the file name before its last "."
    WString extension; // from the file name's last "." on, the dot included
};

// Separators are "\" and "/". Each part keeps at most 255 characters, as the
// C runtime's component buffers do.
[[nodiscard]] PathParts SplitPathParts(const WString& path);

} // namespace fielddef
