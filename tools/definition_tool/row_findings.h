#pragma once
// What the grid says of each row: an error where the driver's reader would
// drop the row or read it otherwise (the row cannot be saved), and
// otherwise fielddef-check's warnings about the row's line, found by the
// checker's own code in the lines of the file the table writes, so that
// the tool and the checker never judge a row apart.
#include "field_table.h"
#include "finding.h"
#include "row_verdict.h"

#include <vector>

namespace fielddef::tool {

struct RowFindings {
    RowFault fault = RowFault::None;
    // The checker's findings on the row's line, in the order it reports
    // them; only when there is no fault, and only warnings: the checker's
    // errors are about lines it drops, which a row without a fault never
    // is, and its one note about a file of such lines.
    std::vector<checker::Finding> warnings;
};

// The findings of every row of the table, in its order.
[[nodiscard]] std::vector<RowFindings> rowFindings(const FieldTable& table);

} // namespace fielddef::tool
