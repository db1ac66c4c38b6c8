#pragma once
// Files read whole and paths made full, by their wide names (files are
// written through platform::replaceFileContents).
#include "foundation/wstring.h"

#include <optional>
#include <string>

namespace fielddef::tool {

[[nodiscard]] std::optional<std::string> readFileBytes(const WString& path);
[[nodiscard]] bool fileExists(const WString& path);
// Whether two full paths name one file as the file system compares names (case ignored).
[[nodiscard]] bool samePath(const WString& a, const WString& b);
// GetFullPathNameW; the text itself when it cannot be made full.
[[nodiscard]] WString fullPath(const WString& path);

} // namespace fielddef::tool
