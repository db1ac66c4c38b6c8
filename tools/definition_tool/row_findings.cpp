#include "row_findings.h"

#include "definition_text.h"
#include "file_check.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

// The checker's warnings, line by line in the order its reports list them:
// a line's own findings, then those it finds in the file as a whole and
// places on the line.
std::vector<std::vector<checker::Finding>> warningsByLine(const checker::FileCheck& check)
{
    std::vector<std::vector<checker::Finding>> lines(check.lines.size() + 1); // [0]: the file as a whole
    const auto add = [&lines](const checker::Finding& finding) {
        if (finding.severity() == checker::Severity::Warning && finding.line < lines.size())
            lines[finding.line].push_back(finding);
    };
    for (const checker::CheckedLine& line : check.lines)
        std::for_each(line.findings.begin(), line.findings.end(), add);
    std::for_each(check.fileFindings.begin(), check.fileFindings.end(), add);
    return lines;
}

} // namespace

TableFindings tableFindings(const FieldTable& table)
{
    // The rows that would be dropped are among the lines too, as they stand
    // in the file until they are put right.
    const DefinitionFileLines file = definitionFileLines(table);
    std::vector<std::vector<checker::Finding>> lines =
        warningsByLine(checker::checkLines(std::u16string(), file.lines));
    TableFindings found;
    found.rows.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        RowFindings& row = found.rows[i];
        row.fault = judgeRow(table.rows()[i]);
        std::vector<checker::Finding>& onItsLine = lines[file.rowLines[i]];
        if (row.fault == RowFault::None)
            row.warnings = std::move(onItsLine);
        onItsLine.clear();
    }
    for (std::vector<checker::Finding>& other : lines)
        std::move(other.begin(), other.end(), std::back_inserter(found.otherLines));
    return found;
}

} // namespace fielddef::tool
