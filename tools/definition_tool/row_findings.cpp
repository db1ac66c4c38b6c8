#include "row_findings.h"

#include "table_judgement.h"

namespace fielddef::tool {

TableFindings tableFindings(const FieldTable& table)
{
    TableJudgement judgement;
    judgement.judgeAll(table);
    return judgement.findings();
}

} // namespace fielddef::tool
