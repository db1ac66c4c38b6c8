#include "line_collector.h"

#include "accepted_line.h"
#include "checker_text.h"
#include "dropped_line.h"
#include "editor_columns.h"
#include "sample_reading.h"

#include "definitions/field_keywords.h"

namespace fielddef::checker {
namespace {

std::u16string decimal(std::uint64_t value) { return decimalText(value); }

// The sample is the next column after the last one the verdict names.
std::size_t sampleColumn(const LineVerdict& verdict)
{
    if (verdict.kind != LineKind::Field || verdict.accepted.sample.IsEmpty())
        return 0;
    const std::u16string_view last = verdict.countText.empty() ? verdict.typeText : verdict.countText;
    const std::size_t after = columnIn(verdict.line, last) - 1 + last.size();
    const std::size_t at = verdict.line.find(std::u16string(verdict.accepted.sample), after);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

} // namespace

void LineCollector::lineRead(const LineReport& report)
{
    CheckedLine line;
    line.number = report.number;
    const LineVerdict& verdict = report.verdict;
    const bool field = verdict.kind == LineKind::Field;
    line.verdict.kind = verdict.kind;
    line.verdict.fault = verdict.fault;
    if (verdict.kind == LineKind::Dropped) {
        line.verdict.text = verdict.line;
        line.findings.push_back(explainDroppedLine(verdict, report.number));
    } else if (field) {
        line.verdict.accepted = verdict.accepted;
        line.verdict.keyword = matchingKeyword(verdict.typeText);
        if (verdict.typeText != line.verdict.keyword)
            line.verdict.text = verdict.typeText;
        line.verdict.sampleColumn = std::uint32_t(sampleColumn(verdict));
        AcceptedLineFindings accepted = checkAcceptedLine(verdict, line.verdict.keyword, report.number);
        line.findings = std::move(accepted.findings);
        line.typeMeantOtherwise = accepted.typeMeantOtherwise;
        line.nameKey = nameKey(verdict.name);
    }
    if (report.discardedBytes > 0)
        line.findings.push_back(Finding{Rule::LineTooLong, report.number, maxDefinitionLineBytes + 1,
                                        u"this line has " + decimal(maxDefinitionLineBytes + report.discardedBytes) +
                                            u" bytes; only the first " + decimal(maxDefinitionLineBytes) +
                                            u" were read and the other " + decimal(report.discardedBytes) +
                                            u" were cut off"});
    if (report.cutAtNul)
        line.findings.push_back(Finding{Rule::NulInLine, report.number, verdict.line.size() + 1,
                                        u"a NUL byte ends this line's text early; the rest of the line is ignored"});
    if (field && !line.typeMeantOtherwise)
        if (auto problem = sampleProblem(verdict.accepted.field, std::u16string(verdict.accepted.sample)))
            line.findings.emplace_back(problem->rule, line.number, line.verdict.sampleColumn, std::move(problem->message));
    if (!line.findings.empty()) {
        const EditorColumns columns(report.bytes, verdict.line);
        for (Finding& finding : line.findings)
            finding.column = finding.rule == Rule::LineTooLong ? columns.ofByte(finding.column) : columns.ofUnit(finding.column);
    }
    countSeparated(line);
    facts_.lineRead(report);
    if (field)
        if (auto duplicate = duplicates_.fieldRead(line))
            line.findings.push_back(std::move(*duplicate));
    if (report.number == 1)
        TextFacts::markFirstLine(line, report.bytes);
    if (released_) {
        release(std::move(line));
        return;
    }
    held_.push_back(std::move(line));
    if (facts_.headKnown())
        releaseHeld();
}

void LineCollector::finish()
{
    if (!released_)
        releaseHeld();
}

void LineCollector::releaseHeld()
{
    released_ = true;
    utf16_ = facts_.utf16();
    for (CheckedLine& line : held_)
        release(std::move(line));
    held_ = {};
}

void LineCollector::release(CheckedLine&& line)
{
    if (utf16_)
        TextFacts::markUtf16Line(line);
    check_.countLine(line);
    sink_.lineChecked(std::move(line));
}

void LineCollector::addExportFinding(FileCheck& check) const
{
    if (separated_ < 2 || separated_ * 2 < written_)
        return;
    check.fileFindings.emplace_back(Rule::SeparatedExport, 0, 0,
                                    u"the file looks like " + std::u16string(exportKind_) + u" (" +
                                        decimal(separated_) + u" of " + decimal(written_) +
                                        u" lines); the driver reads TAB-separated text without quotes",
                                    u"for a CSV file of data, name it .csv and make the definition from it with "
                                    u"fielddef-import (fielddef-import FILE.csv); for a sheet of fields, save it as "
                                    u"\"Text (Tab delimited)\" without its header row, and name the file .ttx");
}

void LineCollector::countSeparated(const CheckedLine& line)
{
    // Lines that are neither fields nor dropped are left out, so they do not dilute the share that
    // addExportFinding tests.
    if (line.verdict.kind != LineKind::Field && line.verdict.kind != LineKind::Dropped)
        return;
    ++written_;
    if (line.verdict.kind != LineKind::Dropped)
        return;
    // A dropped line has at least one finding, and lineRead puts the reason for the drop first.
    const Rule rule = line.findings.front().rule;
    // The latest line of a known kind decides the wording. A header row counts below but leaves
    // the wording alone, as it does not tell the separator.
    if (rule == Rule::DroppedSemicolonSeparated)
        exportKind_ = u"a semicolon-separated export from a spreadsheet";
    else if (rule == Rule::DroppedCommaSeparated)
        exportKind_ = u"a comma-separated export from a spreadsheet";
    else if (rule == Rule::DroppedQuotedColumns)
        exportKind_ = u"an export from a spreadsheet, its texts in double quotes";
    separated_ += rule == Rule::DroppedSemicolonSeparated || rule == Rule::DroppedCommaSeparated ||
                  rule == Rule::DroppedHeaderRow || rule == Rule::DroppedQuotedColumns;
}

} // namespace fielddef::checker
