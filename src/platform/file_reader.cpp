#include "platform/file_reader.h"

#include <new>

namespace fielddef::platform {

bool FileReader::open(const char16_t* path)
{
    if (!openFile(path))
        return false;
    if (progress_)
        progress_->expect(size_);
    return true;
}

std::string_view FileReader::next()
{
    if (!progress_)
        return readStretch();
    if (progress_->stopped()) {
        failed_ = true;
        return {};
    }
    const std::string_view stretch = readStretch();
    progress_->advance(stretch.size());
    return stretch;
}

std::optional<std::string> readWholeFile(const char16_t* path, std::uint64_t largest, ReadProgress* progress)
{
    FileReader reader(progress);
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
