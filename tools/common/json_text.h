#pragma once
// JSON strings, for the reports of the checker and the host.
#include <string>
#include <string_view>

namespace fielddef::toolkit {

// A JSON string of UTF-16 text, in UTF-8: quotes, backslashes and control
// characters escaped.
[[nodiscard]] std::string jsonString(std::u16string_view text);
[[nodiscard]] std::string jsonString(std::string_view utf8);

} // namespace fielddef::toolkit
