#include "report.h"

#include "checker_text.h"
#include "json_text.h"

#include "definitions/definition_grammar.h"

namespace fielddef::checker {

using toolkit::jsonString;

namespace {

std::string quoted(const WString& text) { return jsonString(std::u16string(text)); }

const char* kindName(LineKind kind)
{
    switch (kind) {
    case LineKind::Field: return "field";
    case LineKind::Blank: return "blank";
    case LineKind::Comment: return "comment";
    case LineKind::Dropped: return "dropped";
    }
    return "";
}

std::string findingObject(const Finding& finding)
{
    std::string out = "{\"id\": " + jsonString(std::string_view(finding.id())) +
                      ", \"severity\": " + jsonString(std::string_view(severityName(finding.severity()))) +
                      ", \"line\": " + std::to_string(finding.line) + ", \"column\": " + std::to_string(finding.column) +
                      ", \"message\": " + jsonString(finding.message);
    // The key is left out when there is no hint, so a script must not count on it.
    if (!finding.hint.empty())
        out += ", \"hint\": " + jsonString(finding.hint);
    return out + "}";
}

std::string list(const std::vector<Finding>& findings, const ReportOptions& options)
{
    std::string out = "[";
    for (const Finding& finding : findings)
        if (shown(finding, options))
            out += (out.size() > 1 ? ", " : "") + findingObject(finding);
    return out + "]";
}

// Each fix: {"line", "id", "safety", "description"}; line 0 for the file.
std::string fixList(const std::vector<AppliedFix>& fixes)
{
    std::string out = "[";
    for (const AppliedFix& fix : fixes)
        out += (out.size() > 1 ? ", " : "") + std::string("{\"line\": ") + std::to_string(fix.line) +
               ", \"id\": " + jsonString(std::string_view(ruleInfo(fix.rule).id)) + ", \"safety\": \"" +
               (fix.safety == FixSafety::Safe ? "safe" : "unsafe") + "\", \"description\": " + jsonString(fix.description) +
               "}";
    return out + "]";
}

bool listed(const CheckedLine& line, const ReportOptions& options)
{
    // A dropped line is listed even in a quiet report; another line needs at least one finding
    // that is shown.
    if (!options.quiet || line.verdict.kind == LineKind::Dropped)
        return true;
    for (const Finding& finding : line.findings)
        if (shown(finding, options))
            return true;
    return false;
}

void writeLine(std::ostream& out, const CheckedLine& line, const ReportOptions& options)
{
    const KeptVerdict& verdict = line.verdict;
    out << "        {\"line\": " << line.number << ", \"kind\": \"" << kindName(verdict.kind) << '"';
    if (verdict.kind == LineKind::Field) {
        const FieldDef& field = verdict.accepted.field;
        out << ", \"name\": " << quoted(field.name)
            << ", \"type\": " << jsonString(std::u16string_view(verdict.keyword))
            << ", \"typeText\": " << jsonString(verdict.writtenType()) << ", \"code\": " << field.type;
        if (field.type == FT_STRING)
            out << ", \"length\": " << stringCharacters(field.length) << ", \"byteLength\": " << field.length;
        out << ", \"sample\": " << quoted(verdict.accepted.sample);
    } else if (verdict.kind == LineKind::Dropped) {
        out << ", \"text\": " << jsonString(verdict.line());
    }
    out << ", \"findings\": " << list(line.findings, options) << '}';
}

void writeFile(std::ostream& out, const FileCheck& check, const ReportOptions& options)
{
    out << "    {\n      \"path\": " << jsonString(check.path) << ",\n      \"lines\": [";
    const char* separator = "\n";
    for (const CheckedLine& line : check.lines) {
        if (!listed(line, options))
            continue;
        out << separator;
        writeLine(out, line, options);
        separator = ",\n";
    }
    out << (*separator == ',' ? "\n      ]" : "]") << ",\n      \"findings\": " << list(check.fileFindings, options)
        << ",\n";
    if (options.fixes)
        out << "      \"fixed\": " << fixList(check.fixed) << ",\n      \"unsafeFixesLeft\": " << fixList(check.withheld)
            << ",\n";
    out << "      \"summary\": {\"fields\": " << check.fieldCount() << ", \"dropped\": " << check.droppedCount()
        << ", \"errors\": " << check.count(Severity::Error) << ", \"warnings\": " << check.count(Severity::Warning)
        << ", \"notes\": " << check.count(Severity::Note) << "},\n";
    out << "      \"logon\": {\"accepted\": " << (check.logon.accepted ? "true" : "false");
    if (!check.logon.accepted) {
        if (check.logon.message)
            out << ", \"message\": " << *check.logon.message;
        out << ", \"text\": " << jsonString(check.logon.text);
    }
    out << "},\n      \"exitStatus\": " << check.exitStatus() << "\n    }";
}

} // namespace

void writeJsonReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus,
                     const ReportOptions& options)
{
    out << "{\n  \"files\": [\n";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        writeFile(out, checks[i], options);
        // JSON allows no comma after the last element, so the last file gets only a newline.
        out << (i + 1 < checks.size() ? ",\n" : "\n");
    }
    out << "  ],\n  \"exitStatus\": " << exitStatus << "\n}\n";
}

} // namespace fielddef::checker
