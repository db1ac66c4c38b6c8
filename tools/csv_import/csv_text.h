#pragma once
// The text of a CSV file as spreadsheets save it: "Unicode text" (UTF-16
// with its mark), UTF-8 with or without its mark, or the ANSI code page.
#include <string>
#include <string_view>

namespace fielddef::tool {

// UTF-16 little- or big-endian after its byte-order mark; UTF-8 after its
// mark or when the bytes are well-formed UTF-8; otherwise the ANSI code
// page. The mark itself is not part of the text.
[[nodiscard]] std::u16string csvText(std::string_view bytes);

} // namespace fielddef::tool
