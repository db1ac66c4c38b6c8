#pragma once
// Whether the driver would read a row back as the designer typed it. The
// row's line is judged by the driver's own reader; where the reader would
// drop it or read it otherwise, the fault names the cell to blame.
#include "field_row.h"

#include <cstdint>

namespace fielddef::tool {

enum class RowFault : std::uint8_t {
    None,
    SeparatorInCell,   // a TAB, line feed or end-of-file byte would cut the line
    NotAnsi,           // a character the ANSI code page cannot hold
    LineTooLong,       // the reader keeps only maxDefinitionLineBytes of a line
    EmptyName,
    CommentInName,     // ";" starts a comment
    MissingLength,
    LengthNotNumber,   // anything but digits
    NonPositiveLength,
    LengthTooLarge,
    CommentInSample,
    ReadDifferently,   // any other way the reader would not give the row back
    DroppedLine,       // a line kept as it stood in the file, which the reader drops
};

[[nodiscard]] RowFault judgeRow(const FieldRow& row);

} // namespace fielddef::tool
