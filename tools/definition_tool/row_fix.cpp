#include "row_fix.h"

#include "definitions/definition_line.h"
#include "line_fix.h"
#include "open_definitions.h"

#include <string_view>

namespace fielddef::tool {

std::optional<WString> safelyFixedLine(const FieldRow& row)
{
    if (!isDroppedLine(row))
        return std::nullopt;
    const std::optional<checker::LineFix> fix = checker::fixLine(row.droppedLine.View(), checker::FixSafety::Safe);
    if (!fix)
        return std::nullopt;
    return WString(std::u16string_view(fix->line));
}

bool fixRow(FieldTable& table, std::size_t index)
{
    const std::optional<WString> fixed = safelyFixedLine(table.row(index));
    if (!fixed)
        return false;
    const LineVerdict verdict = checkDefinitionLine(fixed->View());
    switch (verdict.kind) {
    case LineKind::Field: table.row(index) = rowOfLine(verdict); break;
    case LineKind::Blank:
    case LineKind::Comment: table.replaceWithLine(index, *fixed); break;
    case LineKind::Dropped: table.row(index).droppedLine = *fixed; break;
    }
    return true;
}

std::size_t fixAllRows(FieldTable& table)
{
    std::size_t fixed = 0;
    // From the last row up, so that a row that becomes a kept line moves none still to come.
    for (std::size_t index = table.size(); index-- > 0;)
        fixed += fixRow(table, index) ? 1 : 0;
    return fixed;
}

} // namespace fielddef::tool
