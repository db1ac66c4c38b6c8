#include "file_check.h"

#include "checker_text.h"
#include "dropped_line.h"
#include "duplicate_names.h"
#include "logon_verdict.h"
#include "raw_file_facts.h"
#include "sample_reading.h"

#include "definitions/definition_session.h"
#include "foundation/path.h"
#include "messages/message_ids.h"
#include "platform/environment.h"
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
    explicit LineCollector(std::vector<CheckedLine>& lines) : lines_(lines) {}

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
        if (verdict.kind == LineKind::Dropped)
            line.findings.push_back(explainDroppedLine(verdict, report.number));
        if (report.discardedBytes > 0)
            line.findings.push_back(Finding{Rule::LineTooLong, report.number, maxDefinitionLineBytes + 1,
                                            u"this line has " + decimal(maxDefinitionLineBytes + report.discardedBytes) +
                                                u" bytes; only the first " + decimal(maxDefinitionLineBytes) +
                                                u" were read and the other " + decimal(report.discardedBytes) +
                                                u" were cut off"});
        if (report.cutAtNul)
            line.findings.push_back(Finding{Rule::NulInLine, report.number, verdict.line.size() + 1,
                                            u"a NUL byte ends this line's text early; the rest of the line is ignored"});
        lines_.push_back(std::move(line));
    }

private:
    std::vector<CheckedLine>& lines_;
};

void findSampleProblems(std::vector<CheckedLine>& lines)
{
    for (CheckedLine& line : lines) {
        if (line.verdict.kind != LineKind::Field)
            continue;
        const DefinitionLine& accepted = line.verdict.accepted;
        if (auto problem = sampleProblem(accepted.field, standardText(accepted.sample)))
            line.findings.push_back(
                Finding{problem->rule, line.number, line.verdict.sampleColumn, std::move(problem->message)});
    }
}

void findEncodingProblems(FileCheck& check, const RawFileFacts& facts)
{
    if (facts.utf16) {
        // Every line of it stops at a NUL: one finding says why.
        for (CheckedLine& line : check.lines)
            std::erase_if(line.findings, [](const Finding& finding) { return finding.rule == Rule::NulInLine; });
        check.fileFindings.push_back(Finding{Rule::Utf16Text, 1, 1,
                                             u"the file is UTF-16 text; the driver reads ANSI text, so save it in the "
                                             u"ANSI code page (\"ANSI\" in Notepad's encoding list)"});
        return;
    }
    if (facts.utf8ByteOrderMark && !check.lines.empty()) {
        CheckedLine& first = check.lines.front();
        std::u16string warning = u"the file starts with a UTF-8 byte-order mark, which the driver reads as the "
                                 u"characters '\u00EF\u00BB\u00BF' at the start of line 1";
        if (first.verdict.kind == LineKind::Field)
            warning += u", so the first field is named '" + standardText(first.verdict.accepted.field.name) + u"'";
        first.findings.push_back(Finding{Rule::Utf8ByteOrderMark, 1, 1,
                                         warning + u"; save the file as ANSI, or as UTF-8 without a byte-order mark"});
    }
    if (facts.endOfText)
        check.fileFindings.push_back(
            Finding{Rule::EndOfFileByte, facts.endOfText->line, 1,
                    u"a byte 0x1A on line " + decimal(facts.endOfText->line) + u" ends the file there: " +
                        decimal(facts.endOfText->linesIgnored) +
                        (facts.endOfText->linesIgnored == 1 ? u" line of text after it was ignored"
                                                            : u" lines of text after it were ignored")});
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
    const WString fullPath = ResolvePath(WString(path.c_str()), WString(platform::currentDirectory().c_str()));
    FileCheck check;
    check.path = path;

    DefinitionSession session(WString(), fullPath);
    LineCollector collector(check.lines);
    ErrorInfoPtr error;
    const DbStatus status = session.loadDefinitions(error, collector);
    check.logon = logonVerdict(status, error, fullPath);
    if (auto failure = logonFailure(check, fullPath))
        check.fileFindings.push_back(std::move(*failure));
    // A file the reader could not open has no lines to explain.
    if (check.logon.message == int(MessageId::CannotOpenFile) || check.logon.message == int(MessageId::NoDefinitionFile))
        return check;

    findSampleProblems(check.lines);
    findDuplicateNames(check.lines);
    if (const auto facts = readRawFileFacts(platform::toAnsi(fullPath.Chars(), std::size_t(fullPath.Length()))))
        findEncodingProblems(check, *facts);
    return check;
}

} // namespace fielddef::checker
