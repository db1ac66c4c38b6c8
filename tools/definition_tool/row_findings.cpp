#include "row_findings.h"

#include "definition_text.h"
#include "file_check.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

void addWarnings(std::vector<checker::Finding>& to, const std::vector<checker::Finding>& findings, std::size_t line)
{
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(to), [line](const checker::Finding& finding) {
        return finding.line == line && finding.severity() == checker::Severity::Warning;
    });
}

} // namespace

std::vector<RowFindings> rowFindings(const FieldTable& table)
{
    // The rows that would be dropped are among the lines too, as they stand
    // in the file until they are put right.
    const DefinitionFileLines file = definitionFileLines(table);
    const checker::FileCheck check = checker::checkLines(std::u16string(), file.lines);
    std::vector<RowFindings> rows(table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].fault = judgeRow(table.rows()[i]);
        if (rows[i].fault != RowFault::None)
            continue;
        // A line's own findings come first, then those the checker finds in
        // the file as a whole and places on the line, as its reports list them.
        const std::size_t line = file.rowLines[i];
        addWarnings(rows[i].warnings, check.lines[line - 1].findings, line);
        addWarnings(rows[i].warnings, check.fileFindings, line);
    }
    return rows;
}

} // namespace fielddef::tool
