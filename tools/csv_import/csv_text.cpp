#include "csv_text.h"

#include "platform/text.h"
#include "utf8.h"

namespace fielddef::tool {
namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";

unsigned char byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The continuation bytes a lead byte announces; 0 for a byte no sequence begins with.
std::size_t continuationBytes(unsigned char lead)
{
    return lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : 0;
}

} // namespace

std::optional<MarkedEncoding> markedEncoding(std::string_view firstBytes)
{
    if (firstBytes.starts_with(utf16LittleEndianMark))
        return MarkedEncoding{TextEncoding::Utf16LittleEndian, utf16LittleEndianMark.size()};
    if (firstBytes.starts_with(utf16BigEndianMark))
        return MarkedEncoding{TextEncoding::Utf16BigEndian, utf16BigEndianMark.size()};
    if (firstBytes.starts_with(utf8Mark))
        return MarkedEncoding{TextEncoding::Utf8, utf8Mark.size()};
    return std::nullopt;
}

std::optional<TextEncoding> unmarkedUtf16(std::string_view firstBytes)
{
    std::size_t nulsFirst = 0, nulsSecond = 0;
    const std::size_t pairs = firstBytes.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        nulsFirst += firstBytes[2 * i] == '\0';
        nulsSecond += firstBytes[2 * i + 1] == '\0';
    }
    if (pairs < 2)
        return std::nullopt;
    // Mostly ASCII, so NULs in nearly every pair, always on the same side.
    if (nulsFirst == 0 && nulsSecond * 10 >= pairs * 9)
        return TextEncoding::Utf16LittleEndian;
    if (nulsSecond == 0 && nulsFirst * 10 >= pairs * 9)
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

bool TextDecoder::decode(std::string_view bytes, std::u16string& text)
{
    if (!pending_.empty()) {
        pending_ += bytes;
        const std::string joined = std::move(pending_);
        pending_.clear();
        return decode(std::string_view(joined), text); // pending_ is empty now: no deeper than this
    }
    switch (encoding_) {
    case TextEncoding::Utf8: return decodeUtf8(bytes, text, false);
    case TextEncoding::Ansi: decodeAnsi(bytes, text, false); return true;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: decodeUtf16(bytes, text); return true;
    }
    return true;
}

bool TextDecoder::finish(std::u16string& text)
{
    const std::string rest = std::move(pending_);
    pending_.clear();
    switch (encoding_) {
    case TextEncoding::Utf8: return decodeUtf8(rest, text, true);
    case TextEncoding::Ansi: decodeAnsi(rest, text, true); return true;
    default: return true; // an odd last byte of UTF-16 is no character
    }
}

bool TextDecoder::decodeUtf8(std::string_view bytes, std::u16string& text, bool atEnd)
{
    text.reserve(text.size() + bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = byteAt(bytes, i);
        if (lead < 0x80) {
            text += char16_t(lead);
            ++i;
            continue;
        }
        const std::size_t extra = continuationBytes(lead);
        if (!atEnd && extra > 0 && i + extra >= bytes.size()) {
            // Possibly cut by the stretch's end: wait for the next, unless a
            // byte already there shows it malformed.
            bool continuing = true;
            for (std::size_t k = i + 1; k < bytes.size(); ++k)
                continuing = continuing && (byteAt(bytes, k) & 0xC0) == 0x80;
            if (continuing) {
                pending_.assign(bytes.substr(i));
                return true;
            }
        }
        const toolkit::Utf8Sequence sequence = toolkit::utf8SequenceAt(bytes, i);
        if (!sequence.wellFormed && strict_)
            return false;
        toolkit::appendUtf16(text, sequence.character);
        i += sequence.bytes;
    }
    return true;
}

void TextDecoder::decodeAnsi(std::string_view bytes, std::u16string& text, bool atEnd)
{
    // A double-byte code page's trail byte is never a line feed: a stretch
    // cut after its last one cuts no character.
    std::size_t whole = bytes.size();
    if (!atEnd) {
        const std::size_t lastLineFeed = bytes.rfind('\n');
        whole = lastLineFeed == bytes.npos ? 0 : lastLineFeed + 1;
        pending_.assign(bytes.substr(whole));
    }
    if (whole > 0)
        text += platform::fromAnsi(bytes.data(), whole);
}

void TextDecoder::decodeUtf16(std::string_view bytes, std::u16string& text)
{
    const bool bigEndian = encoding_ == TextEncoding::Utf16BigEndian;
    text.reserve(text.size() + bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const unsigned first = byteAt(bytes, i);
        const unsigned second = byteAt(bytes, i + 1);
        text += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    pending_.assign(bytes.substr(i));
}

std::u16string csvText(std::string_view bytes)
{
    std::u16string text;
    if (const auto marked = markedEncoding(bytes)) {
        TextDecoder decoder(marked->encoding);
        (void)decoder.decode(bytes.substr(marked->markBytes), text);
        (void)decoder.finish(text);
        return text;
    }
    TextDecoder utf8(TextEncoding::Utf8, true);
    if (utf8.decode(bytes, text) && utf8.finish(text))
        return text;
    text.clear();
    TextDecoder ansi(TextEncoding::Ansi);
    (void)ansi.decode(bytes, text);
    (void)ansi.finish(text);
    return text;
}

} // namespace fielddef::tool
