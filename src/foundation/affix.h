#pragma once
// Prefix and suffix tests by the locale's collation.
#include "foundation/wstring.h"

namespace fielddef {

// Whether the text begins (ends) with the prefix (suffix): the text's first
// (last) as many characters are compared with it by the locale's
// collation, with or without case. An empty prefix or suffix is always found.
[[nodiscard]] bool StartsWith(const WString& text, const WString& prefix, bool caseSensitive);
[[nodiscard]] bool EndsWith(const WString& text, const WString& suffix, bool caseSensitive);

} // namespace fielddef
