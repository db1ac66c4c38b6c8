#pragma once
// Open: a definition file read by the driver's own reader, as grid rows,
// so that the grid holds exactly the fields a logon would see, with the
// file's comment and blank lines kept where they stand.
#include "definitions/definition_line.h"
#include "field_table.h"

#include <cstddef>
#include <vector>

namespace fielddef::tool {

// A line the reader drops, which saving over the file loses.
struct DroppedLine {
    std::size_t number; // 1-based
    LineFault fault;
    // The text the fault is about: the type text of an unknown type, the
    // count text of a string, the whole line without a TAB.
    WString column;
};

struct OpenedDefinitions {
    bool read = false; // false: the file cannot be opened, or has no field
    FieldTable table;
    std::vector<DroppedLine> droppedLines;
};

[[nodiscard]] OpenedDefinitions openDefinitions(const WString& path);

// The row of a line the reader accepted: its type as the keyword the reader
// matched, a string's length as a number of characters, and what followed
// the columns when it holds a comment.
[[nodiscard]] FieldRow rowOfLine(const LineVerdict& verdict);

} // namespace fielddef::tool
