#include "report.h"

namespace fielddef::checker {

// The pointers lead into `check`, which must outlive them and keep its findings unchanged.
std::vector<const Finding*> shownFindings(const FileCheck& check, const ReportOptions& options)
{
    std::vector<const Finding*> findings;
    for (const CheckedLine& line : check.lines)
        for (const Finding& finding : line.findings)
            if (shown(finding, options))
                findings.push_back(&finding);
    for (const Finding& finding : check.fileFindings)
        if (shown(finding, options))
            findings.push_back(&finding);
    return findings;
}

void writeReport(std::ostream& out, ReportFormat format, const std::vector<FileCheck>& checks, int exitStatus,
                 const ReportOptions& options)
{
    switch (format) {
    case ReportFormat::Text: {
        // A blank line between the files the report shows, and only those.
        bool written = false;
        for (const FileCheck& check : checks) {
            if (!textReportShows(check, options))
                continue;
            if (written)
                out << '\n';
            writeTextReport(out, check, options);
            written = true;
        }
        return;
    }
    case ReportFormat::Json: writeJsonReport(out, checks, exitStatus, options); return;
    case ReportFormat::Sarif: writeSarifReport(out, checks, exitStatus, options); return;
    case ReportFormat::Gcc:
    case ReportFormat::Msbuild:
    case ReportFormat::Github:
        for (const FileCheck& check : checks)
            writeLineReport(out, format, check, options);
        return;
    }
}

} // namespace fielddef::checker
