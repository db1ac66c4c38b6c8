#pragma once
// How fielddef-check shows its findings: lines of text for a person, one
// JSON document for scripts, and the forms that editors and CI systems
// read. All in UTF-8.
#include "file_check.h"

#include <ostream>
#include <vector>

namespace fielddef::checker {

enum class ReportFormat {
    Text,    // every line and what became of it
    Json,    // the same as one document
    Gcc,     // file:line:col: severity: message [rule-id], as compilers write
    Msbuild, // file(line,col): severity rule-id: message, for Visual Studio's error list
    Github,  // workflow commands that annotate a pull request
    Sarif,   // SARIF 2.1.0, for code-scanning services
};

struct ReportOptions {
    bool quiet = false; // only problems: no accepted lines, no summary, no notes
    bool fixes = false; // the fixes made and those left are listed
};

// Whether `quiet` leaves this finding out.
[[nodiscard]] inline bool shown(const Finding& finding, const ReportOptions& options)
{
    return !options.quiet || finding.severity() != Severity::Note;
}

// Every finding of a check that the options show: the lines' in line
// order, then the file's.
[[nodiscard]] std::vector<const Finding*> shownFindings(const FileCheck& check, const ReportOptions& options);

void writeReport(std::ostream& out, ReportFormat format, const std::vector<FileCheck>& checks, int exitStatus,
                 const ReportOptions& options);

// The printers behind writeReport.
// Whether the text report says anything of the file: a quiet one says
// nothing of a file without problems.
[[nodiscard]] bool textReportShows(const FileCheck& check, const ReportOptions& options);
// Nothing when textReportShows is false.
void writeTextReport(std::ostream& out, const FileCheck& check, const ReportOptions& options);
void writeJsonReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus,
                     const ReportOptions& options);
void writeLineReport(std::ostream& out, ReportFormat format, const FileCheck& check, const ReportOptions& options);

// The pieces of the text and line reports, for a report written as the
// check goes (report_stream.h) as for one written at the end.
void writeTextHead(std::ostream& out, const std::u16string& path, const std::vector<AppliedFix>& fixed,
                   const std::vector<AppliedFix>& withheld);
void writeTextLine(std::ostream& out, const CheckedLine& line, const ReportOptions& options);
// The file's findings, the summary and the logon's answer.
void writeTextTail(std::ostream& out, const FileCheck& check, const ReportOptions& options);
// Whether a quiet report shows the line, or something of the file beside its lines.
[[nodiscard]] bool isProblem(const CheckedLine& line, const ReportOptions& options);
[[nodiscard]] bool fileHasProblems(const FileCheck& check, const ReportOptions& options);
// One finding in gcc, msbuild or github form; `path` as shown.
void writeLineFinding(std::ostream& out, ReportFormat format, const std::string& path, const Finding& finding);
// The path as the line reports show it.
[[nodiscard]] std::string shownPath(const std::u16string& path);
void writeSarifReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus,
                      const ReportOptions& options);

} // namespace fielddef::checker
