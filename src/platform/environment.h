#pragma once
// Environment variables of the process.
#include <optional>
#include <string>

namespace fielddef::platform {

// _wgetenv: the value, or none when the variable is not set.
[[nodiscard]] std::optional<std::u16string> environmentVariable(const char16_t* name);

} // namespace fielddef::platform
