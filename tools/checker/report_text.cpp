#include "report.h"

#include "checker_text.h"
#include "utf8.h"

#include "definitions/field_keywords.h"

namespace fielddef::checker {
namespace {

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

// A line's text with its TABs made visible, where spaces and TABs matter.
std::string shownWithTabs(const std::u16string& text)
{
    std::string shown = "'";
    for (const char c : toUtf8(text)) {
        if (c == '\t')
            shown += "<TAB>";
        else
            shown += c;
    }
    return shown + "'";
}

// The keyword the type text matched and its code, the text as written
// when it says more than the keyword, and for a string its length.
std::string typeDescription(const KeptVerdict& verdict)
{
    const std::u16string keyword = matchingKeyword(verdict.typeText);
    const std::u16string& written = verdict.typeText;
    std::string description = toUtf8(keyword) + " (code " + number(std::size_t(verdict.accepted.field.type));
    if (asciiLowerCase(written) != keyword)
        description += ", written '" + toUtf8(written) + "'";
    description += ")";
    if (verdict.accepted.field.type == FT_STRING)
        description += ", " + number(std::size_t(verdict.accepted.field.length - 2) / 2) + " characters";
    return description;
}

void writeLine(std::ostream& out, const CheckedLine& line)
{
    std::string label = number(line.number);
    out << std::string(label.size() < 5 ? 5 - label.size() : 0, ' ') << label << "  " << kindWord(line.verdict.kind);
    const std::string indent(9, ' ');
    if (line.verdict.kind == LineKind::Field) {
        const DefinitionLine& accepted = line.verdict.accepted;
        out << "  " << toUtf8(standardText(accepted.field.name)) << ": " << typeDescription(line.verdict);
        out << ", sample ";
        if (accepted.sample.IsEmpty())
            out << "(none)";
        else
            out << '\'' << toUtf8(standardText(accepted.sample)) << '\'';
    } else if (line.verdict.kind == LineKind::Dropped) {
        out << ": " << toUtf8(line.reason) << '\n' << indent << "the line: " << shownWithTabs(line.verdict.content);
        if (!line.hint.empty())
            out << '\n' << indent << "hint: " << toUtf8(line.hint);
    }
    out << '\n';
    for (const std::u16string& warning : line.warnings)
        out << indent << "warning: " << toUtf8(warning) << '\n';
}

} // namespace

void writeTextReport(std::ostream& out, const FileCheck& check)
{
    out << toUtf8(check.path) << '\n';
    for (const CheckedLine& line : check.lines)
        writeLine(out, line);
    for (const std::u16string& warning : check.fileWarnings)
        out << "  warning: " << toUtf8(warning) << '\n';
    out << "Summary: " << counted(check.fieldCount(), "field", "fields") << " accepted, "
        << counted(check.droppedCount(), "line", "lines") << " dropped, "
        << counted(check.warningCount(), "warning", "warnings") << '\n';
    if (check.logon.accepted) {
        out << "Logon: accepted\n";
    } else {
        out << "Logon: fails";
        if (check.logon.message)
            out << " with message " << *check.logon.message;
        out << ": " << toUtf8(check.logon.text) << '\n';
    }
}

} // namespace fielddef::checker
