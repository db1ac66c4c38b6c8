#include "missing_values.h"

#include <algorithm>
#include <array>

namespace fielddef::tool {
namespace {

constexpr std::array<std::u16string_view, 9> markers = {u"null", u"\\n", u"na", u"n/a", u"#n/a", u"#nv", u"-", u"<na>",
                                                        u"(null)"};

bool sameIgnoringAsciiCase(std::u16string_view a, std::u16string_view lowerCase)
{
    return a.size() == lowerCase.size() && std::equal(a.begin(), a.end(), lowerCase.begin(), [](char16_t c, char16_t l) {
               return (c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c) == l;
           });
}

} // namespace

bool missingValueMarker(std::u16string_view cell)
{
    if (cell.empty() || cell.size() > 6)
        return false;
    return std::any_of(markers.begin(), markers.end(),
                       [cell](std::u16string_view marker) { return sameIgnoringAsciiCase(cell, marker); });
}

} // namespace fielddef::tool
