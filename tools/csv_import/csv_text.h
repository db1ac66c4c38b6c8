#pragma once
// The text of a CSV file as spreadsheets save it: "Unicode text" (UTF-16
// with its mark), UTF-8 with or without its mark, or the ANSI code page.
#include <cstdint>
#include <string>
#include <string_view>

namespace fielddef::tool {

// The largest CSV file taken (256 MiB). Its text, its records and the rows
// made of them take several times its bytes, which a larger file would
// not find in a 32-bit process.
inline constexpr std::uint64_t largestCsvFileBytes = 0x10000000;

// UTF-16 little- or big-endian after its byte-order mark; UTF-8 after its
// mark or when the bytes are well-formed UTF-8; otherwise the ANSI code
// page. The mark itself is not part of the text.
[[nodiscard]] std::u16string csvText(std::string_view bytes);

} // namespace fielddef::tool
