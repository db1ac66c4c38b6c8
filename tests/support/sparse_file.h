#pragma once
// A large file that takes no room on the disk: its length is set, and no
// byte of it is written (every byte reads as 0).
#include <cstdint>
#include <string>

namespace fielddef::testing {

// Sets the length of the existing file at `path`; false when it cannot.
[[nodiscard]] bool setSparseLength(const std::u16string& path, std::uint64_t length);

} // namespace fielddef::testing
