#pragma once
// The process environment, as the C runtime and Windows see it.
#include <cstddef>
#include <string>

namespace fielddef::platform {

// _wgetenv: the variable's value; empty when it is not set.
[[nodiscard]] std::u16string environmentVariable(const char16_t* name);

// ExpandEnvironmentStringsW(text, out, capacity): the characters the
// expansion needs, its NUL included (more than `capacity` when it did not
// fit, and then `out` holds nothing usable); 0 on failure.
[[nodiscard]] std::size_t expandEnvironmentReferences(const char16_t* text, char16_t* out,
                                                      std::size_t capacity) noexcept;

// The process's current directory (GetCurrentDirectoryW); empty on failure.
[[nodiscard]] std::u16string currentDirectory();

} // namespace fielddef::platform
