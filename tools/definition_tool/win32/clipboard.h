#pragma once
// The clipboard's Unicode text, which spreadsheets and editors exchange.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

// False when the clipboard could not be opened or the text not placed.
bool writeClipboard(HWND owner, std::u16string_view text);
// Nothing when the clipboard holds no text or cannot be opened.
[[nodiscard]] std::optional<std::u16string> readClipboard(HWND owner);

} // namespace fielddef::tool
