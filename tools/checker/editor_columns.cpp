#include "editor_columns.h"

#include "utf8.h"

#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

bool ascii(std::string_view bytes) noexcept
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

EditorColumns::EditorColumns(std::string_view bytes, std::u16string_view line) noexcept : bytes_(bytes), line_(line)
{
    if (!ascii(bytes))
        utf8_ = toolkit::firstMultibyteSequence(bytes) != std::string_view::npos;
}

std::size_t EditorColumns::ofUnit(std::size_t column) const
{
    if (!utf8_ || column == 0)
        return column;
    const std::size_t units = std::min(column - 1, line_.size());
    return ofByte(platform::toAnsi(line_.data(), units).size() + 1 + (column - 1 - units));
}

std::size_t EditorColumns::ofByte(std::size_t column) const
{
    if (column == 0 || ascii(bytes_))
        return column;
    const std::string_view before = bytes_.substr(0, column - 1);
    const std::size_t past = column - 1 - before.size();
    if (!utf8_)
        return platform::fromAnsi(before.data(), before.size()).size() + 1 + past;
    const std::size_t hidden = before.starts_with(utf8ByteOrderMark) ? 1 : 0;
    return toolkit::codePoints(before) - hidden + 1 + past;
}

} // namespace fielddef::checker
