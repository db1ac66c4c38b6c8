#pragma once
// The text a control shows, read whole.
#include "foundation/wstring.h"

#include <windows.h>

namespace fielddef::tool {

[[nodiscard]] WString windowText(HWND window);

} // namespace fielddef::tool
