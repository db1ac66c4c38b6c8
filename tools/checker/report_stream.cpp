#include "report_stream.h"

namespace fielddef::checker {

bool streams(ReportFormat format) noexcept
{
    return format == ReportFormat::Text || format == ReportFormat::Gcc || format == ReportFormat::Msbuild ||
           format == ReportFormat::Github;
}

StreamedReport::StreamedReport(std::ostream& out, ReportFormat format, const ReportOptions& options,
                               const std::u16string& path, const std::vector<AppliedFix>& fixed,
                               const std::vector<AppliedFix>& withheld, bool& anyShown)
    : out_(out), format_(format), options_(options), path_(path), shownPath_(shownPath(path)), fixed_(fixed),
      withheld_(withheld), anyShown_(anyShown)
{
    // A quiet text report names the file at its first problem, if any.
    if (format_ == ReportFormat::Text && (!options_.quiet || !fixed_.empty() || !withheld_.empty()))
        writeHead();
}

void StreamedReport::writeHead()
{
    if (headWritten_)
        return;
    if (anyShown_)
        out_ << '\n';
    writeTextHead(out_, path_, fixed_, withheld_);
    headWritten_ = true;
    anyShown_ = true;
}

void StreamedReport::lineChecked(CheckedLine&& line)
{
    if (format_ != ReportFormat::Text) {
        for (const Finding& finding : line.findings)
            if (shown(finding, options_))
                writeLineFinding(out_, format_, shownPath_, finding);
        return;
    }
    if (options_.quiet && !isProblem(line, options_))
        return;
    writeHead();
    writeTextLine(out_, line, options_);
}

void StreamedReport::finish(const FileCheck& check)
{
    if (format_ != ReportFormat::Text) {
        for (const Finding& finding : check.fileFindings)
            if (shown(finding, options_))
                writeLineFinding(out_, format_, shownPath_, finding);
        return;
    }
    if (!headWritten_ && !fileHasProblems(check, options_))
        return;
    writeHead();
    writeTextTail(out_, check, options_);
}

} // namespace fielddef::checker
