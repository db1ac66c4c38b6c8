#pragma once
// The text of a CSV file as spreadsheets save it: "Unicode text" (UTF-16
// with its mark), UTF-8 with or without its mark, or the ANSI code page;
// decoded a stretch at a time, so that no file is ever held whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

enum class TextEncoding { Ansi, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The encoding that the first bytes of a file name by a byte-order mark,
// with the mark's length; nothing when there is no mark.
struct MarkedEncoding {
    TextEncoding encoding;
    std::size_t markBytes;
};
[[nodiscard]] std::optional<MarkedEncoding> markedEncoding(std::string_view firstBytes);

// UTF-16 without a mark, as some exports write it: ASCII text whose every
// other byte is NUL. Little-endian when the NULs come second.
[[nodiscard]] std::optional<TextEncoding> unmarkedUtf16(std::string_view firstBytes);

// The text of a file's bytes in one encoding, given a stretch at a time: a
// character cut between two stretches comes whole with the second.
class TextDecoder {
public:
    // `strictUtf8`: a malformed UTF-8 sequence stops the decoding (the file
    // is no UTF-8 after all) instead of becoming U+FFFD.
    explicit TextDecoder(TextEncoding encoding, bool strictUtf8 = false) : encoding_(encoding), strict_(strictUtf8) {}

    // Appends the text of `bytes` to `text`; false, with `text` unfinished,
    // at a malformed sequence of strict UTF-8.
    [[nodiscard]] bool decode(std::string_view bytes, std::u16string& text);
    // The end of the file: appends what a cut character left (nothing of an
    // odd last byte of UTF-16); false when strict UTF-8 ends mid-sequence.
    [[nodiscard]] bool finish(std::u16string& text);

private:
    bool decodeUtf8(std::string_view bytes, std::u16string& text, bool atEnd);
    void decodeAnsi(std::string_view bytes, std::u16string& text, bool atEnd);
    void decodeUtf16(std::string_view bytes, std::u16string& text);

    TextEncoding encoding_;
    bool strict_;
    std::string pending_; // the bytes of a character not yet whole
};

// The whole text of a file's bytes: UTF-16 little- or big-endian after its
// byte-order mark; UTF-8 after its mark or when the bytes are well-formed
// UTF-8; otherwise the ANSI code page. The mark itself is not part of the
// text.
[[nodiscard]] std::u16string csvText(std::string_view bytes);

} // namespace fielddef::tool
