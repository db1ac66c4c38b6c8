#pragma once
// Binding by name: which field a name finds. A later field of the same name
// is never found, so it can be bound by position only.
#include "definitions/field_def.h"

#include <cstddef>
#include <optional>
#include <span>

namespace fielddef {

// The index of the first field whose name matches `name` (NUL-terminated)
// by the locale's collation, case ignored; none when no field's does.
[[nodiscard]] std::optional<std::size_t> firstFieldNamed(std::span<const FieldDef> fields, const char16_t* name) noexcept;

} // namespace fielddef
