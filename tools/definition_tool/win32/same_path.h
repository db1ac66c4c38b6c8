#pragma once
// Whether two full paths name one file.
#include "foundation/wstring.h"

namespace fielddef::tool {

// As the file system compares names: case ignored.
[[nodiscard]] bool samePath(const WString& a, const WString& b);

} // namespace fielddef::tool
