#include "file_check.h"

#include "accepted_line.h"
#include "checker_text.h"
#include "dropped_line.h"
#include "duplicate_names.h"
#include "logon_verdict.h"
#include "raw_file_facts.h"
#include "sample_reading.h"
#include "text_facts.h"

#include "definitions/definition_session.h"
#include "foundation/path.h"
#include "messages/message_ids.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

std::u16string decimal(std::size_t value) { return decimalText(std::uint32_t(value)); }

// The sample is the next column after the last one the verdict names.
std::size_t sampleColumn(const LineVerdict& verdict)
{
    if (verdict.kind != LineKind::Field || verdict.accepted.sample.IsEmpty())
        return 0;
    const std::u16string_view last = verdict.countText.empty() ? verdict.typeText : verdict.countText;
    const std::size_t after = columnIn(verdict.line, last) - 1 + last.size();
    const std::size_t at = verdict.line.find(standardText(verdict.accepted.sample), after);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

// Keeps each line as the reader judged it, with what the checker finds in it.
class LineCollector final : public DefinitionLineObserver {
public:
    explicit LineCollector(std::vector<CheckedLine>& lines, TextFacts& facts) : lines_(lines), facts_(facts) {}

    void lineRead(const LineReport& report) override
    {
        CheckedLine line;
        line.number = report.number;
        const LineVerdict& verdict = report.verdict;
        line.verdict = KeptVerdict{verdict.kind,
                                   verdict.fault,
                                   verdict.accepted,
                                   std::u16string(verdict.line),
                                   std::u16string(verdict.content),
                                   std::u16string(verdict.name),
                                   std::u16string(verdict.typeText),
                                   std::u16string(verdict.countText),
                                   sampleColumn(verdict)};
        if (verdict.kind == LineKind::Dropped) {
            line.findings.push_back(explainDroppedLine(verdict, report.number));
        } else if (verdict.kind == LineKind::Field) {
            AcceptedLineFindings accepted = checkAcceptedLine(verdict, report.number);
            line.findings = std::move(accepted.findings);
            line.typeMeantOtherwise = accepted.typeMeantOtherwise;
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
        facts_.lineRead(report);
        lines_.push_back(std::move(line));
    }

private:
    std::vector<CheckedLine>& lines_;
    TextFacts& facts_;
};

void findSampleProblems(std::vector<CheckedLine>& lines)
{
    for (CheckedLine& line : lines) {
        if (line.verdict.kind != LineKind::Field || line.typeMeantOtherwise)
            continue;
        const DefinitionLine& accepted = line.verdict.accepted;
        if (auto problem = sampleProblem(accepted.field, standardText(accepted.sample)))
            line.findings.push_back(
                Finding{problem->rule, line.number, line.verdict.sampleColumn, std::move(problem->message)});
    }
}

void findEndOfFileByte(FileCheck& check, const WString& fullPath)
{
    const auto end = findEndOfText(platform::toAnsi(fullPath.Chars(), std::size_t(fullPath.Length())));
    if (!end)
        return;
    check.fileFindings.emplace_back(Rule::EndOfFileByte, end->line, 1,
                                    u"a byte 0x1A on line " + decimal(end->line) + u" ends the file there: " +
                                        decimal(end->linesIgnored) +
                                        (end->linesIgnored == 1 ? u" line of text after it was ignored"
                                                                : u" lines of text after it were ignored"));
}

// A spreadsheet saved as CSV: most lines are dropped as separated by
// ";" or ",". Each line says so; this says it once for the file.
void findSeparatedExport(FileCheck& check)
{
    std::size_t separated = 0;
    std::size_t written = 0;
    const char16_t* separator = u"comma";
    for (const CheckedLine& line : check.lines) {
        if (line.verdict.kind != LineKind::Field && line.verdict.kind != LineKind::Dropped)
            continue;
        ++written;
        if (line.findings.empty())
            continue;
        const Rule rule = line.findings.front().rule;
        if (rule == Rule::DroppedSemicolonSeparated)
            separator = u"semicolon";
        separated += rule == Rule::DroppedSemicolonSeparated || rule == Rule::DroppedCommaSeparated ||
                     rule == Rule::DroppedHeaderRow;
    }
    if (separated < 2 || separated * 2 < written)
        return;
    check.fileFindings.emplace_back(Rule::SeparatedExport, 0, 0,
                                    u"the file looks like a " + std::u16string(separator) +
                                        u"-separated export from a spreadsheet (" + decimal(separated) + u" of " +
                                        decimal(written) + u" lines); the driver reads TAB-separated text",
                                    u"save the sheet as \"Text (Tab delimited)\" without its header row, and "
                                    u"name the file .ttx");
}

} // namespace

std::size_t FileCheck::fieldCount() const
{
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [](const CheckedLine& line) { return line.verdict.kind == LineKind::Field; }));
}

std::size_t FileCheck::droppedCount() const
{
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [](const CheckedLine& line) { return line.verdict.kind == LineKind::Dropped; }));
}

std::size_t FileCheck::count(Severity severity) const
{
    const auto ofSeverity = [severity](const Finding& finding) { return finding.severity() == severity; };
    std::size_t count = std::size_t(std::count_if(fileFindings.begin(), fileFindings.end(), ofSeverity));
    for (const CheckedLine& line : lines)
        count += std::size_t(std::count_if(line.findings.begin(), line.findings.end(), ofSeverity));
    return count;
}

int FileCheck::exitStatus() const
{
    if (!logon.accepted)
        return 2;
    return droppedCount() > 0 || warningCount() > 0 ? 1 : 0;
}

FileCheck checkFile(const std::u16string& path)
{
    const bool standardInput = path == u"-";
    // A logon opens the path resolved; the messages it shows name that path.
    const WString fullPath = standardInput ? WString(standardInputName)
                                           : ResolvePath(WString(path.c_str()), WString(platform::currentDirectory().c_str()));
    FileCheck check;
    check.path = standardInput ? standardInputName : path;

    DefinitionSession session(WString(), fullPath);
    TextFacts facts;
    LineCollector collector(check.lines, facts);
    ErrorInfoPtr error;
    DbStatus status;
    if (standardInput) {
        platform::NarrowTextStream stream;
        stream.openStandardInput();
        status = session.readDefinitionStream(stream, error, collector);
    } else {
        status = session.loadDefinitions(error, collector);
    }
    check.logon = logonVerdict(status, error, fullPath);
    if (auto failure = logonFailure(check, fullPath))
        check.fileFindings.push_back(std::move(*failure));
    // A file the reader could not open has no lines to explain.
    if (check.logon.message == int(MessageId::CannotOpenFile) || check.logon.message == int(MessageId::NoDefinitionFile))
        return check;

    findSampleProblems(check.lines);
    findDuplicateNames(check.lines);
    facts.addFindings(check);
    // Standard input cannot be read again for the bytes that text mode hides.
    if (!standardInput)
        findEndOfFileByte(check, fullPath);
    findSeparatedExport(check);
    return check;
}

} // namespace fielddef::checker
