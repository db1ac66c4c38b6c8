#pragma once
// A CSV cell as a line of a definition file can hold it. The line is ANSI
// text that ends at a line break, splits at TABs and ends its fields at the
// first ";", so a cell is changed where it holds what the line cannot.
#include <string>
#include <string_view>

namespace fielddef::tool {

// The cell in the ANSI code page and back (a character the code page lacks
// becomes the one the file would hold: a look-alike where Windows knows
// one, otherwise "?"); then each run of control characters (TAB, CR, LF,
// and the NUL and end-of-file bytes that would end the line early),
// together with the spaces around it, as one space; each ";" as ","; and
// white space trimmed from both ends, as the reader trims it.
[[nodiscard]] std::u16string cellText(std::u16string_view cell);
// The same, without a copy where it changes nothing (printable ASCII
// without ";" and blanks at the ends, as most cells are): the cell itself,
// or cellText's result kept in `room`.
[[nodiscard]] std::u16string_view cellTextIn(std::u16string_view cell, std::u16string& room);

} // namespace fielddef::tool
