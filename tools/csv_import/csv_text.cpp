#include "csv_text.h"

#include "platform/text.h"
#include "utf8.h"

namespace fielddef::tool {
namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";

std::u16string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    return text;
}

} // namespace

std::u16string csvText(std::string_view bytes)
{
    if (bytes.starts_with(utf16LittleEndianMark))
        return fromUtf16(bytes.substr(utf16LittleEndianMark.size()), false);
    if (bytes.starts_with(utf16BigEndianMark))
        return fromUtf16(bytes.substr(utf16BigEndianMark.size()), true);
    if (bytes.starts_with(utf8Mark))
        return toolkit::fromUtf8(bytes.substr(utf8Mark.size()));
    // Malformed UTF-8 decodes to U+FFFD, which encodes to other bytes; a
    // replacement character the file itself holds comes back unchanged.
    std::u16string utf8 = toolkit::fromUtf8(bytes);
    if (toolkit::toUtf8(utf8) == bytes)
        return utf8;
    return platform::fromAnsi(bytes.data(), bytes.size());
}

} // namespace fielddef::tool
