#pragma once
// The new file's path as OpenForm hands it back: ANSI text with its NUL
// inside the caller's buffer. A path that does not fit is refused, never
// cut: a cut path would name some other file.
#include "foundation/wstring.h"

#include <cstdint>
#include <string>

namespace fielddef::tool {

enum class PathFault : std::uint8_t {
    None,
    NotAnsi, // the driver opens files by their ANSI path
    TooLong, // more than definitionToolResultBytes - 1 bytes
};

[[nodiscard]] PathFault checkResultPath(const WString& fullPath);

// The path's ANSI bytes, without a NUL; only for a path checkResultPath accepts.
[[nodiscard]] std::string resultPathBytes(const WString& fullPath);

} // namespace fielddef::tool
