#pragma once
// The C heap of this program, counted: the program that links heap_meter.cpp
// routes malloc and its kin through counters (by usable block size).
#include <cstddef>

namespace fielddef::bench {

[[nodiscard]] std::size_t heapInUse() noexcept;
// The most in use since the last resetHeapPeak.
[[nodiscard]] std::size_t heapPeak() noexcept;
void resetHeapPeak() noexcept;

} // namespace fielddef::bench
