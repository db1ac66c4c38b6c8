#pragma once
// Type names as people write them: SQL and spreadsheet names, names that
// only begin with a keyword, typos, and what each keyword means.
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::checker {

// What a type name written in another tool's words means here.
struct MeantType {
    const char16_t* keyword;
    std::optional<int> length; // a string's number of characters, when the name gave one: varchar(40)
};

// The keyword meant by a type name from SQL or a spreadsheet (varchar(40),
// decimal(10,2), money, Yes/No...), or by one that only begins with a
// keyword (char(10), timestamp, longtext...); nothing for a name not known.
[[nodiscard]] std::optional<MeantType> meantType(std::u16string_view typeText);

// The keyword nearest a misspelt type (strnig, curency), or null when none
// is near enough to be what was meant.
[[nodiscard]] const char16_t* nearestKeyword(std::u16string_view typeText);
// Whether that keyword is the only one so near: then it is the one meant.
[[nodiscard]] bool onlyNearestKeyword(std::u16string_view typeText);

// "a 32-bit whole number", "a date", ...: what a keyword's fields hold.
[[nodiscard]] std::u16string keywordMeaning(std::u16string_view keyword);

// "40" of "varchar(40)", "10" of "decimal(10,2)": the first number in
// parentheses, when it is positive.
[[nodiscard]] std::optional<int> lengthInParentheses(std::u16string_view typeText);

// The type text's first word, up to a blank or "(": "varchar" of "varchar(40)".
[[nodiscard]] std::u16string_view typeBase(std::u16string_view typeText);

} // namespace fielddef::checker
