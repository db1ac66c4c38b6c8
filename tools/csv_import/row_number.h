#pragma once
// A row named as a spreadsheet numbers rows, as `--sample-row` and Import
// Options take it: the header is row 1, so a data row is 2 or more.
#include <cstdint>
#include <optional>
#include <string_view>

namespace fielddef::tool {

// The data row that `text`, digits alone, numbers; none for anything else.
[[nodiscard]] std::optional<std::uint64_t> dataRowNumbered(std::u16string_view text);

} // namespace fielddef::tool
