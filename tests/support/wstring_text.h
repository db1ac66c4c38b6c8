#pragma once
// A WString's text as a standard string, for comparisons and messages.
#include "foundation/wstring.h"

#include <string>

namespace fielddef::testing {

[[nodiscard]] inline std::u16string textOf(const WString& s) { return std::u16string(s.Chars(), std::size_t(s.Length())); }

} // namespace fielddef::testing
