#pragma once
// What the duplicate-name check keys a field's name by, worked out while
// the reader's line is at hand rather than from the name's own block later:
// at a hundred thousand fields, touching every name again costs more than
// the check.
#include <cstdint>
#include <string_view>

namespace fielddef::checker {

struct NameKey {
    std::uint32_t hash = 0;  // of the name with A to Z in lower case
    bool plainAscii = false; // only names of plain ASCII are keyed by it
};

[[nodiscard]] NameKey nameKey(std::u16string_view name) noexcept;

} // namespace fielddef::checker
