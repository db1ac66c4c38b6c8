#include "same_path.h"

#include "tool_texts.h"

namespace fielddef::tool {

bool samePath(const WString& a, const WString& b)
{
    return CompareStringOrdinal(wide(a), a.Length(), wide(b), b.Length(), TRUE) == CSTR_EQUAL;
}

} // namespace fielddef::tool
