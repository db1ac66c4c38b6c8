#pragma once
// How every text reaches a caller's text destination.
#include <cstddef>
#include <cstdint>

namespace fielddef {

// With n = destinationSize / 2 whole units: the first n units of the text,
// the rest of the n units NULs, and unit n - 1 always NUL, so that a text
// too long is cut without error. Nothing is written when n is 0 or the
// destination is null, and never a byte past destinationSize.
void writeText(const char16_t* text, std::size_t length, void* destination, std::int32_t destinationSize) noexcept;

} // namespace fielddef
