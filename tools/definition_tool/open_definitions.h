#pragma once
// Open: a definition file read by the driver's own reader, as grid rows,
// so that the grid holds exactly the fields a logon would see.
#include "definitions/field_def.h"
#include "field_row.h"

#include <cstddef>
#include <vector>

namespace fielddef::tool {

struct OpenedDefinitions {
    bool read = false;          // false: the file cannot be opened, or has no field
    std::vector<FieldRow> rows; // the fields in file order
    std::size_t droppedLines = 0; // lines the reader drops, which saving over the file loses
};

[[nodiscard]] OpenedDefinitions openDefinitions(const WString& path);

// The row of one field the reader accepted: its type as the first keyword
// that gives the same code, a string's length as characters.
[[nodiscard]] FieldRow rowOfField(const FieldDef& field, const WString& sample);

} // namespace fielddef::tool
