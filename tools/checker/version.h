#pragma once
// The checker's version: the one version of the CMake project.
namespace fielddef::checker {

[[nodiscard]] const char* checkerVersion() noexcept;

} // namespace fielddef::checker
