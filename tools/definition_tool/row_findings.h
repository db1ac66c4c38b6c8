#pragma once
// What the grid says of each row: an error where the driver's reader would
// drop the row or read it otherwise (the row cannot be saved), and
// otherwise fielddef-check's warnings about the row's line, found by the
// checker's own code in the lines of the file the table writes, so that
// the tool and the checker never judge a row apart.
#include "field_table.h"
#include "finding.h"
#include "row_verdict.h"

#include <optional>
#include <vector>

namespace fielddef::tool {

struct RowFindings {
    RowFault fault = RowFault::None;
    // The checker's findings on the row's line, in the order it reports
    // them; only when there is no fault, and only warnings: the checker's
    // errors are about lines it drops, which a row without a fault never
    // is, and its one note about a file of such lines.
    std::vector<checker::Finding> warnings;
    // A dropped line's fault: why the checker says the reader drops it,
    // with what was probably meant.
    std::optional<checker::Finding> reason;
};

struct TableFindings {
    std::vector<RowFindings> rows; // in the table's order
    // The checker's warnings on the kept comment and blank lines, which the
    // grid does not show (text that reads as UTF-8, say, in a comment of a
    // file Open read).
    std::vector<checker::Finding> otherLines;
};

[[nodiscard]] TableFindings tableFindings(const FieldTable& table);

} // namespace fielddef::tool
