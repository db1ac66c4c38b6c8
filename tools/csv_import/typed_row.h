#pragma once
// A row of a column whose type is decided, fitted to a definition line.
#include "field_row.h"

#include <cstdint>
#include <string>

namespace fielddef::tool {

// The row of a column whose type is known (guessed from a CSV column, or
// a database's): `length` the count of a string type, ignored for others;
// the name and the sample as a line can hold them. Then the sample, and
// after it the name, shortened where the line would be longer than the
// reader reads.
[[nodiscard]] FieldRow typedRow(const std::u16string& name, const char16_t* keyword, std::uint32_t length,
                                const std::u16string& sample);

} // namespace fielddef::tool
