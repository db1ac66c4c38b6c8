#include "platform/file_reader.h"

#include <new>

namespace fielddef::platform {

std::optional<std::string> readWholeFile(const char16_t* path, std::uint64_t largest)
{
    FileReader reader;
    if (!reader.open(path))
        return std::nullopt;
    std::string bytes;
    if (reader.size() > largest || reader.size() > bytes.max_size())
        throw std::bad_alloc();
    bytes.reserve(std::size_t(reader.size()));
    for (std::string_view stretch; !(stretch = reader.next()).empty();) {
        if (bytes.size() + stretch.size() > largest)
            throw std::bad_alloc(); // it grew while it was read
        bytes += stretch;
    }
    if (reader.failed())
        return std::nullopt;
    return bytes;
}

} // namespace fielddef::platform
