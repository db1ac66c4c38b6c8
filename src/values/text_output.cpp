#include "values/text_output.h"

#include <algorithm>
#include <cstring>

namespace fielddef {

void writeText(const char16_t* text, std::size_t length, void* destination, std::int32_t destinationSize) noexcept
{
    if (!destination || destinationSize < 2)
        return;
    const std::size_t units = std::size_t(destinationSize) / 2;
    const std::size_t copied = std::min(length, units);
    // Byte-wise: the caller's block need not be aligned for UTF-16 units.
    auto* bytes = static_cast<unsigned char*>(destination);
    std::memcpy(bytes, text, copied * 2);
    std::memset(bytes + copied * 2, 0, (units - copied) * 2);
    std::memset(bytes + (units - 1) * 2, 0, 2);
}

} // namespace fielddef
