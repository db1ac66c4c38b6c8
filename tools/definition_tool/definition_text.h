#pragma once
// The lines and the bytes of the file the tool writes.
#include "field_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fielddef::tool {

struct DefinitionFileLines {
    std::vector<std::string> lines;    // in the ANSI code page, without line ends
    std::vector<std::size_t> rowLines; // the line of each row, from 1
};

// The row's line as it is written, in the ANSI code page, without its line end.
[[nodiscard]] std::string rowLineBytes(const FieldRow& row);

// The kept lines and the rows in the table's order, each as it is written.
[[nodiscard]] DefinitionFileLines definitionFileLines(const FieldTable& table);

// Those lines, each ended by CR LF. The rows must be savable.
[[nodiscard]] std::string definitionFileBytes(const FieldTable& table);

} // namespace fielddef::tool
