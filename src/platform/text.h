#pragma once
// Locale-aware comparison and the ANSI code page, as the C runtime and
// Windows provide them.
#include <cstddef>
#include <string>

namespace fielddef::platform {

// wcscoll: the locale's collation, case counts.
[[nodiscard]] int collate(const char16_t* a, const char16_t* b) noexcept;
// _wcsicoll: the locale's collation, case ignored.
[[nodiscard]] int collateNoCase(const char16_t* a, const char16_t* b) noexcept;
// _wcslwr: lower-cases a NUL-terminated text in place.
void lowerInPlace(char16_t* text) noexcept;

// WideCharToMultiByte(CP_ACP, 0, ...) with the default character for
// characters the code page lacks. `length` units, no terminator added.
[[nodiscard]] std::string toAnsi(const char16_t* text, std::size_t length);
// MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, ...) of `length` bytes.
[[nodiscard]] std::u16string fromAnsi(const char* bytes, std::size_t length);
// The same into `out`, which holds `capacity` units (a unit per byte is
// always enough); the number of units written, no terminator added.
[[nodiscard]] std::size_t fromAnsi(const char* bytes, std::size_t length, char16_t* out, std::size_t capacity) noexcept;
// True when every unit of the text converts to the ANSI code page and back
// unchanged (no default character was needed).
[[nodiscard]] bool fitsAnsi(const char16_t* text, std::size_t length);

} // namespace fielddef::platform
