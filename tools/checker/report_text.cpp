#include "report.h"

#include "checker_text.h"
#include "utf8.h"

#include "definitions/definition_grammar.h"

#include <algorithm>

namespace fielddef::checker {

using toolkit::toUtf8;

namespace {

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
    if (verdict.accepted.field.type == FT_STRING) {
        const auto characters = std::size_t(stringCharacters(verdict.accepted.field.length));
        description += ", " + number(characters) + (characters == 1 ? " character" : " characters");
    }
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

bool isProblem(const CheckedLine& line, const ReportOptions& options)
{
    return line.verdict.kind == LineKind::Dropped ||
           std::any_of(line.findings.begin(), line.findings.end(),
                       [&options](const Finding& finding) { return shown(finding, options); });
}

bool hasProblems(const FileCheck& check, const ReportOptions& options)
{
    return !check.logon.accepted ||
           std::any_of(check.lines.begin(), check.lines.end(),
                       [&options](const CheckedLine& line) { return isProblem(line, options); }) ||
           std::any_of(check.fileFindings.begin(), check.fileFindings.end(),
                       [&options](const Finding& finding) { return shown(finding, options); });
}

void writeSummary(std::ostream& out, const FileCheck& check)
{
    out << "Summary: " << counted(check.fieldCount(), "field", "fields") << " accepted, "
        << counted(check.droppedCount(), "line", "lines") << " dropped, "
        << counted(check.warningCount(), "warning", "warnings");
    if (const std::size_t notes = check.count(Severity::Note); notes > 0)
        out << ", " << counted(notes, "note", "notes");
    out << '\n';
}

} // namespace

bool writeTextReport(std::ostream& out, const FileCheck& check, const ReportOptions& options)
{
    // Quiet, a file without problems says nothing at all.
    if (options.quiet && !hasProblems(check, options))
        return false;
    out << shown(check.path) << '\n';
    for (const CheckedLine& line : check.lines)
        if (!options.quiet || isProblem(line, options))
            writeLine(out, line, options);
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
    return true;
}

} // namespace fielddef::checker
