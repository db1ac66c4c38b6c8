#pragma once
// Cutting a text in two at one delimiter character.
#include "foundation/wstring.h"

namespace fielddef {

// Cuts `source` at the first (`first` true) or last occurrence of
// `delimiter`, which belongs to neither part. Without one, head becomes a
// shared copy of the source and tail the empty text. Adjacent delimiters
// are not merged. `head` or `tail` may be the source itself.
bool SplitAt(const WString& source, char16_t delimiter, WString& head, WString& tail, bool first);

} // namespace fielddef
