#include "table_judgement.h"

#include "checker_text.h"
#include "definition_text.h"
#include "duplicate_names.h"
#include "file_check.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace fielddef::tool {
namespace {

constexpr std::size_t noLine = std::size_t(-1);

bool isWarning(const checker::Finding& finding) { return finding.severity() == checker::Severity::Warning; }

// Bytes that tell nothing about the file's encoding or line ends.
bool plainBytes(const std::string& line)
{
    return std::none_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == '\r'; });
}

std::u16string keyOf(const WString& name) { return checker::asciiLowerCase(std::u16string(name)); }

} // namespace

void TableJudgement::judgeAll(const FieldTable& table, platform::ReadProgress* progress)
{
    const DefinitionFileLines file = definitionFileLines(table);
    if (progress) {
        std::uint64_t bytes = 0;
        for (const std::string& line : file.lines)
            bytes += line.size() + 1; // and its line feed
        progress->expect(bytes);
    }
    checker::FileCheck check = checker::checkLines(std::u16string(), file.lines, progress);
    rowNumbers_ = file.rowLines;
    std::vector<std::size_t> rowOn(file.lines.size() + 1, noLine);
    for (std::size_t i = 0; i < rowNumbers_.size(); ++i)
        rowOn[rowNumbers_[i]] = i;

    lines_.assign(table.size(), RowLine{});
    wholeFileOnly_ = false;
    std::vector<std::vector<checker::Finding>> others(file.lines.size() + 1); // [0]: the file as a whole
    for (checker::CheckedLine& line : check.lines) {
        const std::size_t row = rowOn[line.number];
        if (row == noLine) {
            std::copy_if(line.findings.begin(), line.findings.end(), std::back_inserter(others[line.number]), isWarning);
            continue;
        }
        RowLine& kept = lines_[row];
        kept.plain = plainBytes(file.lines[line.number - 1]);
        kept.field = line.verdict.kind == LineKind::Field;
        kept.name = line.verdict.accepted.field.name;
        // Beyond ASCII the platform's collation says which names are alike.
        wholeFileOnly_ = wholeFileOnly_ || (kept.field && !line.nameKey.plainAscii);
        if (line.verdict.kind == LineKind::Dropped)
            kept.reason = line.findings.front();
        for (checker::Finding& finding : line.findings) {
            if (!isWarning(finding))
                continue;
            if (finding.rule == checker::Rule::DuplicateName)
                kept.earlier = std::move(finding);
            else if (finding.rule == checker::Rule::Utf8ByteOrderMark) // added once the file is read
                kept.trailing.push_back(std::move(finding));
            else
                kept.own.push_back(std::move(finding));
        }
    }
    for (checker::Finding& finding : check.fileFindings) {
        // Text read as UTF-16 changes what is said of every line.
        wholeFileOnly_ = wholeFileOnly_ || finding.rule == checker::Rule::Utf16Text;
        if (!isWarning(finding) || finding.line >= others.size())
            continue;
        const std::size_t row = rowOn[finding.line];
        (row == noLine ? others[finding.line] : lines_[row].trailing).push_back(std::move(finding));
    }

    findings_ = TableFindings{};
    for (std::vector<checker::Finding>& other : others)
        std::move(other.begin(), other.end(), std::back_inserter(findings_.otherLines));
    findings_.rows.resize(table.size());
    faults_ = 0;
    rowsNamed_.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        compose(table, i);
        if (!wholeFileOnly_)
            index(i);
    }
}

TableJudgement::Changed TableJudgement::rowChanged(const FieldTable& table, std::size_t row)
{
    RowLine changed = lineAlone(table.rows()[row], rowNumbers_.at(row));
    if (wholeFileOnly_ || !lines_[row].plain || !changed.plain) {
        judgeAll(table);
        return Changed{true, {}};
    }
    Changed result;
    result.rows.push_back(row);
    const bool wasField = lines_[row].field;
    const std::u16string before = keyOf(lines_[row].name);
    unindex(row);
    lines_[row] = std::move(changed);
    index(row);
    if (wasField)
        markEarlier(before, result.rows);
    if (lines_[row].field)
        markEarlier(keyOf(lines_[row].name), result.rows);
    std::sort(result.rows.begin(), result.rows.end());
    result.rows.erase(std::unique(result.rows.begin(), result.rows.end()), result.rows.end());
    for (const std::size_t affected : result.rows)
        compose(table, affected);
    return result;
}

TableJudgement::RowLine TableJudgement::lineAlone(const FieldRow& row, std::size_t number)
{
    const std::string line = rowLineBytes(row);
    checker::FileCheck check = checker::checkLines(std::u16string(), std::span<const std::string>(&line, 1));
    checker::CheckedLine& checked = check.lines.front();
    RowLine alone;
    alone.plain = plainBytes(line);
    alone.field = checked.verdict.kind == LineKind::Field;
    alone.name = checked.verdict.accepted.field.name;
    if (checked.verdict.kind == LineKind::Dropped) {
        alone.reason = checked.findings.front();
        alone.reason->line = number;
    }
    for (checker::Finding& finding : checked.findings)
        if (isWarning(finding)) {
            finding.line = number;
            alone.own.push_back(std::move(finding));
        }
    return alone;
}

void TableJudgement::compose(const FieldTable& table, std::size_t row)
{
    RowFindings& shown = findings_.rows[row];
    faults_ -= shown.fault != RowFault::None;
    shown.fault = judgeRow(table.rows()[row]);
    faults_ += shown.fault != RowFault::None;
    shown.warnings.clear();
    const RowLine& line = lines_[row];
    shown.reason = shown.fault == RowFault::DroppedLine ? line.reason : std::nullopt;
    if (shown.fault != RowFault::None)
        return; // the reader would not give the row back: its error says so
    shown.warnings = line.own;
    if (line.earlier)
        shown.warnings.push_back(*line.earlier);
    shown.warnings.insert(shown.warnings.end(), line.trailing.begin(), line.trailing.end());
}

void TableJudgement::index(std::size_t row)
{
    if (lines_[row].field)
        rowsNamed_[keyOf(lines_[row].name)].insert(row);
}

void TableJudgement::unindex(std::size_t row)
{
    if (!lines_[row].field)
        return;
    const auto named = rowsNamed_.find(keyOf(lines_[row].name));
    named->second.erase(row);
    if (named->second.empty())
        rowsNamed_.erase(named);
}

void TableJudgement::markEarlier(const std::u16string& key, std::vector<std::size_t>& affected)
{
    const auto named = rowsNamed_.find(key);
    if (named == rowsNamed_.end())
        return;
    const std::size_t first = *named->second.begin();
    for (const std::size_t row : named->second) {
        RowLine& line = lines_[row];
        line.earlier.reset();
        if (row != first)
            line.earlier = checker::duplicateNameFinding(line.name, rowNumbers_[row], rowNumbers_[first]);
        affected.push_back(row);
    }
}

} // namespace fielddef::tool
