#pragma once
// The line a designer should have written, built from the columns of the
// line they did write: what a hint shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::checker {

// The text between separators, trimmed, the empty ones left out: the
// columns as the eye sees them, in TAB-separated text or in an export.
[[nodiscard]] std::vector<std::u16string_view> columnsAt(std::u16string_view text, char16_t separator);

// The same for a line of a spreadsheet's CSV export: a text may stand in
// double quotes, which are left out, and hold the separator.
[[nodiscard]] std::vector<std::u16string_view> exportColumnsAt(std::u16string_view text, char16_t separator);

// Column `index` cut in two at its first run of blanks: where a space
// stood instead of a TAB.
[[nodiscard]] std::vector<std::u16string_view> splitAtSpace(std::vector<std::u16string_view> columns, std::size_t index);

// The columns joined by TABs: the text a fix writes.
[[nodiscard]] std::u16string joinedWithTabs(const std::vector<std::u16string_view>& columns);

// The text with its TABs as "<TAB>", as a hint shows a line to write.
[[nodiscard]] std::u16string tabsShown(std::u16string_view text);

// name TAB keyword [TAB length] TAB rest...: for a string the length given,
// else a leading number of `rest`, else the length of the sample.
[[nodiscard]] std::u16string lineToWrite(std::u16string_view name, std::u16string_view keyword,
                                         std::optional<int> length, std::vector<std::u16string_view> rest);

} // namespace fielddef::checker
