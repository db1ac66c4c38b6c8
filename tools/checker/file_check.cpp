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
#include "definitions/field_keywords.h"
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

// Judges each line as the reader hands it over, while its text is at hand:
// a second pass over a file of a hundred thousand lines would cost more
// than the first.
class LineCollector final : public DefinitionLineObserver {
public:
    explicit LineCollector(std::vector<CheckedLine>& lines, TextFacts& facts) : lines_(lines), facts_(facts) {}

    void lineRead(const LineReport& report) override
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
            if (auto problem = sampleProblem(verdict.accepted.field, standardText(verdict.accepted.sample)))
                line.findings.emplace_back(problem->rule, line.number, line.verdict.sampleColumn, std::move(problem->message));
        countSeparated(line);
        facts_.lineRead(report);
        lines_.push_back(std::move(line));
        if (field)
            if (auto duplicate = duplicates_.fieldRead(lines_, lines_.size() - 1))
                lines_.back().findings.push_back(std::move(*duplicate));
    }

    // A spreadsheet saved as CSV: most lines are dropped as separated by
    // ";" or ",". Each line says so; this says it once for the file.
    void findSeparatedExport(FileCheck& check) const
    {
        if (separated_ < 2 || separated_ * 2 < written_)
            return;
        check.fileFindings.emplace_back(Rule::SeparatedExport, 0, 0,
                                        u"the file looks like " + std::u16string(exportKind_) + u" (" +
                                            decimal(separated_) + u" of " + decimal(written_) +
                                            u" lines); the driver reads TAB-separated text without quotes",
                                        u"save the sheet as \"Text (Tab delimited)\" without its header row, and "
                                        u"name the file .ttx");
    }

private:
    void countSeparated(const CheckedLine& line)
    {
        if (line.verdict.kind != LineKind::Field && line.verdict.kind != LineKind::Dropped)
            return;
        ++written_;
        if (line.verdict.kind != LineKind::Dropped)
            return;
        const Rule rule = line.findings.front().rule;
        if (rule == Rule::DroppedSemicolonSeparated)
            exportKind_ = u"a semicolon-separated export from a spreadsheet";
        else if (rule == Rule::DroppedCommaSeparated)
            exportKind_ = u"a comma-separated export from a spreadsheet";
        else if (rule == Rule::DroppedQuotedColumns)
            exportKind_ = u"an export from a spreadsheet, its texts in double quotes";
        separated_ += rule == Rule::DroppedSemicolonSeparated || rule == Rule::DroppedCommaSeparated ||
                      rule == Rule::DroppedHeaderRow || rule == Rule::DroppedQuotedColumns;
    }

    std::vector<CheckedLine>& lines_;
    TextFacts& facts_;
    DuplicateNames duplicates_;
    std::size_t written_ = 0;   // fields and dropped lines
    std::size_t separated_ = 0; // dropped as an export's line or header
    const char16_t* exportKind_ = u"an export from a spreadsheet";
};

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

} // namespace

void FileCheck::tally()
{
    counts_ = Counts{};
    const auto add = [this](const Finding& finding) { ++counts_.findings[std::size_t(finding.severity())]; };
    for (const CheckedLine& line : lines) {
        counts_.fields += line.verdict.kind == LineKind::Field;
        counts_.dropped += line.verdict.kind == LineKind::Dropped;
        std::for_each(line.findings.begin(), line.findings.end(), add);
    }
    std::for_each(fileFindings.begin(), fileFindings.end(), add);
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
    const bool read =
        check.logon.message != int(MessageId::CannotOpenFile) && check.logon.message != int(MessageId::NoDefinitionFile);
    if (read) {
        facts.addFindings(check);
        // Standard input cannot be read again for the bytes that text mode hides.
        if (!standardInput)
            findEndOfFileByte(check, fullPath);
        collector.findSeparatedExport(check);
    }
    check.tally();
    return check;
}

} // namespace fielddef::checker
