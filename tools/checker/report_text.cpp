#include "report.h"

#include "checker_text.h"
#include "utf8.h"

#include "definitions/definition_grammar.h"

#include <algorithm>

namespace fielddef::checker {

using toolkit::toUtf8;

namespace {

// Five columns of line number, two of gap and two more, so the text under a row starts two columns
// inside its kind word.
const std::string indent(9, ' ');

std::string number(std::size_t value) { return std::to_string(value); }

std::string counted(std::size_t count, const char* one, const char* many)
{
    return number(count) + " " + (count == 1 ? one : many);
}

const char* kindWord(LineKind kind)
{
    switch (kind) {
    case LineKind::Field: return "field";
    case LineKind::Blank: return "blank";
    case LineKind::Comment: return "comment";
    case LineKind::Dropped: return "DROPPED";
    }
    return "";
}

// Not to be confused with the two-argument shown(finding, options), which answers whether a
// finding is to be printed.
std::string shown(std::u16string_view text) { return toUtf8(withVisibleControls(text)); }

// The keyword the type text matched and its code, the text as written
// when it says more than the keyword, and for a string its length.
std::string typeDescription(const KeptVerdict& verdict)
{
    const std::u16string keyword = verdict.keyword;
    const std::u16string written(verdict.writtenType());
    std::string description = toUtf8(keyword) + " (code " + number(std::size_t(verdict.accepted.field.type));
    if (asciiLowerCase(written) != keyword)
        description += ", written '" + shown(written) + "'";
    description += ")";
    if (verdict.accepted.field.type == FT_STRING)
        description += ", " + number(std::size_t(stringCharacters(verdict.accepted.field.length))) + " characters";
    return description;
}

// "message [rule-id]", then the hint on a line of its own.
void writeFinding(std::ostream& out, const Finding& finding, const std::string& hintIndent)
{
    out << shown(finding.message) << " [" << finding.id() << "]\n";
    if (!finding.hint.empty())
        out << hintIndent << "hint: " << shown(finding.hint) << '\n';
}

void writeLine(std::ostream& out, const CheckedLine& line, const ReportOptions& options)
{
    const std::string label = number(line.number);
    out << std::string(label.size() < 5 ? 5 - label.size() : 0, ' ') << label << "  " << kindWord(line.verdict.kind);
    auto finding = line.findings.begin();
    if (line.verdict.kind == LineKind::Field) {
        const DefinitionLine& accepted = line.verdict.accepted;
        out << "  " << shown(std::u16string(accepted.field.name)) << ": " << typeDescription(line.verdict);
        out << ", sample ";
        if (accepted.sample.IsEmpty())
            out << "(none)";
        else
            out << '\'' << shown(std::u16string(accepted.sample)) << '\'';
        out << '\n';
    } else if (line.verdict.kind == LineKind::Dropped && finding != line.findings.end()) {
        out << ": " << shown(finding->message) << " [" << finding->id() << "]\n"
            << indent << "the line: '" << shown(line.verdict.line()) << "'\n";
        if (!finding->hint.empty())
            out << indent << "hint: " << shown(finding->hint) << '\n';
        ++finding;
    } else {
        out << '\n';
    }
    for (; finding != line.findings.end(); ++finding) {
        if (!shown(*finding, options))
            continue;
        out << indent << severityName(finding->severity()) << ": ";
        writeFinding(out, *finding, indent + "  ");
    }
}

} // namespace

bool isProblem(const CheckedLine& line, const ReportOptions& options)
{
    // A dropped line counts whatever the options hide, in step with writeLine, which prints its
    // first finding unfiltered.
    return line.verdict.kind == LineKind::Dropped ||
           std::any_of(line.findings.begin(), line.findings.end(),
                       [&options](const Finding& finding) { return shown(finding, options); });
}

bool fileHasProblems(const FileCheck& check, const ReportOptions& options)
{
    return !check.logon.accepted || !check.fixed.empty() || !check.withheld.empty() ||
           std::any_of(check.fileFindings.begin(), check.fileFindings.end(),
                       [&options](const Finding& finding) { return shown(finding, options); });
}

namespace {

bool hasProblems(const FileCheck& check, const ReportOptions& options)
{
    return fileHasProblems(check, options) ||
           std::any_of(check.lines.begin(), check.lines.end(),
                       [&options](const CheckedLine& line) { return isProblem(line, options); });
}

// "fixed line 2: what was wrong; written as '...' [rule-id]", before the
// report of the file as it is now.
void writeFixes(std::ostream& out, const std::vector<AppliedFix>& fixes, const char* what)
{
    for (const AppliedFix& fix : fixes) {
        out << "  " << what;
        if (fix.safety == FixSafety::Unsafe && std::string_view(what) == "fixed")
            out << " (unsafe)";
        if (fix.line > 0)
            out << " line " << fix.line;
        out << ": " << shown(fix.description) << " [" << ruleInfo(fix.rule).id << "]\n";
    }
}

void writeSummary(std::ostream& out, const FileCheck& check)
{
    out << "Summary: " << counted(check.fieldCount(), "field", "fields") << " accepted, "
        << counted(check.droppedCount(), "line", "lines") << " dropped, "
        << counted(check.warningCount(), "warning", "warnings");
    // The counts cover the whole check, not just what the options let through. Notes are left out
    // at zero; the other three counts are printed even then.
    if (const std::size_t notes = check.count(Severity::Note); notes > 0)
        out << ", " << counted(notes, "note", "notes");
    out << '\n';
}

} // namespace

bool textReportShows(const FileCheck& check, const ReportOptions& options)
{
    return !options.quiet || hasProblems(check, options);
}

void writeTextHead(std::ostream& out, const std::u16string& path, const std::vector<AppliedFix>& fixed,
                   const std::vector<AppliedFix>& withheld)
{
    out << shown(path) << '\n';
    writeFixes(out, fixed, "fixed");
    writeFixes(out, withheld, "not fixed without --unsafe-fixes:");
}

void writeTextLine(std::ostream& out, const CheckedLine& line, const ReportOptions& options)
{
    if (!options.quiet || isProblem(line, options))
        writeLine(out, line, options);
}

void writeTextReport(std::ostream& out, const FileCheck& check, const ReportOptions& options)
{
    if (!textReportShows(check, options))
        return;
    writeTextHead(out, check.path, check.fixed, check.withheld);
    for (const CheckedLine& line : check.lines)
        writeTextLine(out, line, options);
    writeTextTail(out, check, options);
}

void writeTextTail(std::ostream& out, const FileCheck& check, const ReportOptions& options)
{
    for (const Finding& finding : check.fileFindings) {
        if (!shown(finding, options))
            continue;
        out << "  " << severityName(finding.severity()) << ": ";
        writeFinding(out, finding, indent);
    }
    if (!options.quiet)
        writeSummary(out, check);
    if (check.logon.accepted) {
        if (!options.quiet)
            out << "Logon: accepted\n";
    } else {
        out << "Logon: fails";
        if (check.logon.message)
            out << " with message " << *check.logon.message;
        out << ": " << shown(check.logon.text) << '\n';
    }
}

} // namespace fielddef::checker
