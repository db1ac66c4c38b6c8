#pragma once
// The titles a spreadsheet's header row gives the columns of a sheet of
// fields, in the languages of the people who make them: a row of them is a
// heading, not a field (a header row left in a definition file, the heading
// of a column of names pasted into the tool).
#include <string_view>

namespace fielddef::checker {

// Whether the cell, ASCII letters in either case, titles the column of the types ("Type", "Data type").
[[nodiscard]] bool isTypeColumnTitle(std::u16string_view cell);
// Whether it titles the column of the names ("Name", "Field", "Feldname", "名前").
[[nodiscard]] bool isNameColumnTitle(std::u16string_view cell);

} // namespace fielddef::checker
