// The one-line-per-finding forms that editors and CI systems parse.
#include "report.h"

#include "checker_text.h"
#include "utf8.h"

namespace fielddef::checker {

using toolkit::toUtf8;

namespace {

std::string shown(std::u16string_view text) { return toUtf8(withVisibleControls(text)); }

// path:line:col: severity: message [rule-id], the hint as a note at the
// same place, as GCC and Clang write them.
void writeGcc(std::ostream& out, const std::string& path, const Finding& finding)
{
    const Place at = placeOf(finding);
    const std::string place = path + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ":";
    out << place << ' ' << severityName(finding.severity()) << ": " << shown(finding.message) << " [" << finding.id()
        << "]\n";
    if (!finding.hint.empty())
        out << place << " note: " << shown(finding.hint) << '\n';
}

// path(line,col): warning rule-id: message: MSBuild's canonical form, which
// knows errors and warnings only, so notes are not written.
void writeMsbuild(std::ostream& out, const std::string& path, const Finding& finding)
{
    if (finding.severity() == Severity::Note)
        return;
    const Place at = placeOf(finding);
    out << path << '(' << at.line << ',' << at.column << "): " << severityName(finding.severity()) << ' ' << finding.id() << ": " << shown(finding.message);
    if (!finding.hint.empty())
        out << "; hint: " << shown(finding.hint);
    out << '\n';
}

// A workflow command's data escapes %, CR and LF; its properties also
// escape the ":" and "," that separate them.
std::string githubEscaped(const std::string& text, bool property)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        case ':': out += property ? "%3A" : ":"; break;
        case ',': out += property ? "%2C" : ","; break;
        default: out += c;
        }
    }
    return out;
}

// GitHub's workflow commands name a note "notice".
const char* githubCommand(Severity severity)
{
    return severity == Severity::Note ? "notice" : severityName(severity);
}

// ::warning file=path,line=3,col=5,title=fielddef-check rule-id::message
void writeGithub(std::ostream& out, const std::string& path, const Finding& finding)
{
    const Place at = placeOf(finding);
    out << "::" << githubCommand(finding.severity()) << " file=" << githubEscaped(path, true) << ",line=" << at.line
        << ",col=" << at.column << ",title=" << githubEscaped(std::string("fielddef-check ") + finding.id(), true) << "::";
    std::string message = toUtf8(finding.message);
    if (!finding.hint.empty())
        message += "\nhint: " + toUtf8(finding.hint);
    out << githubEscaped(message, false) << '\n';
}

} // namespace

std::string shownPath(const std::u16string& path) { return shown(path); }

void writeLineFinding(std::ostream& out, ReportFormat format, const std::string& path, const Finding& finding)
{
    switch (format) {
    case ReportFormat::Gcc: writeGcc(out, path, finding); break;
    case ReportFormat::Msbuild: writeMsbuild(out, path, finding); break;
    case ReportFormat::Github: writeGithub(out, path, finding); break;
    default: break;
    }
}

void writeLineReport(std::ostream& out, ReportFormat format, const FileCheck& check, const ReportOptions& options)
{
    const std::string path = shownPath(check.path);
    for (const Finding* finding : shownFindings(check, options))
        writeLineFinding(out, format, path, *finding);
}

} // namespace fielddef::checker
