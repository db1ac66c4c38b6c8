#pragma once
// Whole files in and out, by their wide paths.
#include "foundation/wstring.h"

#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

[[nodiscard]] std::optional<std::string> readFileBytes(const WString& path);
// Creates or replaces the file; false when it cannot be written whole.
[[nodiscard]] bool writeFileBytes(const WString& path, std::string_view bytes);
[[nodiscard]] bool fileExists(const WString& path);
// Whether two full paths name one file as the file system compares names (case ignored).
[[nodiscard]] bool samePath(const WString& a, const WString& b);
// GetFullPathNameW; the text itself when it cannot be made full.
[[nodiscard]] WString fullPath(const WString& path);

} // namespace fielddef::tool
