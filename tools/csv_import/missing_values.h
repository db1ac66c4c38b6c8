#pragma once
// The markers that database dumps and spreadsheets write for a value that
// is not there: NULL, \N, NA, N/A, #N/A (#NV in German), -, <NA>, (null).
#include <string_view>

namespace fielddef::tool {

// Whether the cell is such a marker (in any case), which Import takes as
// an empty cell: it decides no type and is never a sample.
[[nodiscard]] bool missingValueMarker(std::u16string_view cell);

} // namespace fielddef::tool
