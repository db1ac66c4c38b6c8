#pragma once
// Small text helpers of the checker's own.
#include "foundation/wstring.h"

#include <string>

namespace fielddef::checker {

[[nodiscard]] inline std::u16string standardText(const WString& s) { return std::u16string(s.Chars(), std::size_t(s.Length())); }

// Lower case for A to Z only: keywords and truth values are ASCII.
[[nodiscard]] inline std::u16string asciiLowerCase(std::u16string s)
{
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return s;
}

} // namespace fielddef::checker
