#include "row_number.h"

namespace fielddef::tool {

std::optional<std::uint64_t> dataRowNumbered(std::u16string_view text)
{
    constexpr std::size_t mostDigits = 18; // far within 64 bits
    if (text.empty() || text.size() > mostDigits)
        return std::nullopt;
    std::uint64_t row = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        row = row * 10 + std::uint64_t(c - u'0');
    }
    return row >= 2 ? std::optional<std::uint64_t>(row) : std::nullopt;
}

} // namespace fielddef::tool
