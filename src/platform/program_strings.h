#pragma once
// The string table of the program itself, for the POSIX stand-in, which
// has no resources: there the driver "module" is the program, and
// findStringBlock serves these texts as that module's table. On Windows
// the resource compiler links the table into the module instead. The
// layer that owns the texts defines programStrings (src/resources), and
// every native program links that definition, as every Windows program
// links the table.
#include <cstdint>
#include <span>

namespace fielddef::platform {

struct ProgramString {
    std::uint16_t id;
    const char16_t* text;
};

[[nodiscard]] std::span<const ProgramString> programStrings() noexcept;

} // namespace fielddef::platform
