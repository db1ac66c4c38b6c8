#pragma once
#include "foundation/wstring.h"

namespace fielddef {

// The value of an environment variable; empty when it is not set.
[[nodiscard]] WString GetEnv(const WString& name);

} // namespace fielddef
