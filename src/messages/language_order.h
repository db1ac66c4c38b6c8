#pragma once
// Language codes in the order the catalog keeps them: the locale's
// collation, ignoring case.
#include "foundation/wstring.h"
#include "platform/text.h"

namespace fielddef {

struct LanguageOrder {
    bool operator()(const WString& a, const WString& b) const noexcept
    {
        return platform::collateNoCase(a.Chars(), b.Chars()) < 0;
    }
};

} // namespace fielddef
