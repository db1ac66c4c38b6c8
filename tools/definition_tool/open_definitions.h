#pragma once
// Open: a definition file read by the driver's own reader, as grid rows,
// so that the grid holds exactly the fields a logon would see, with the
// file's comment and blank lines kept where they stand.
#include "definitions/definition_line.h"
#include "field_table.h"
#include "platform/read_progress.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

// A line the reader drops: a row in error of the table, kept whole.
struct DroppedLine {
    std::size_t number; // 1-based
    std::u16string reason; // the checker's words for it
};

struct OpenedDefinitions {
    bool read = false; // false: the file cannot be opened, or has no field and no dropped line
    FieldTable table;  // the dropped lines among the rows, where they stand
    std::vector<DroppedLine> droppedLines;
    // The file is UTF-8 text, read as such: the driver, which reads the
    // ANSI code page, would read it otherwise. A line with a character the
    // code page cannot hold is a row in error, kept whole.
    bool readAsUtf8 = false;
};

// With a `progress`, the file is expected twice and counted as it is read
// whole (to tell its encoding) and then judged line by line; a stopped one
// ends the Open as a file that cannot be opened.
[[nodiscard]] OpenedDefinitions openDefinitions(const WString& path, platform::ReadProgress* progress = nullptr);

// Whether the bytes of a file are UTF-8 text: a byte-order mark, or
// well-formed UTF-8 with at least one character beyond ASCII (as the
// checker judges a file).
[[nodiscard]] bool isUtf8Text(std::string_view bytes);

// The row of a line the reader accepted: its type as the keyword the reader
// matched, a string's length as a number of characters, and what followed
// the columns when it holds a comment.
[[nodiscard]] FieldRow rowOfLine(const LineVerdict& verdict);

} // namespace fielddef::tool
