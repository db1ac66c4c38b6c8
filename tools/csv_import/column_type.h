#pragma once
// The type of a CSV column, guessed from every value in it.
#include <string>
#include <vector>

namespace fielddef::tool {

// The type keyword of the narrowest type that every value reads as, in
// the checker's own judgement of samples: long (whole numbers within 32
// bits), number, date (YYYY-MM-DD), datetime (a date, or a date with
// HH:MM[:SS] after a space or a "T"), time (HH:MM[:SS]), bool (true,
// false, yes, no in any case, beside 0 and 1); string when none holds
// them all. A value of two or more digits beginning with 0 (a postcode
// 08123, a code 001) is no number, since a number would lose the zero.
// Empty values decide nothing: a column of nothing else is a string.
[[nodiscard]] const char16_t* guessedKeyword(const std::vector<std::u16string>& values);

} // namespace fielddef::tool
