#pragma once
// One environment variable as text.
#include "foundation/wstring.h"

namespace fielddef {

// The variable's value; the empty text when it is not set or set to nothing.
[[nodiscard]] WString GetEnv(const WString& name);

} // namespace fielddef
