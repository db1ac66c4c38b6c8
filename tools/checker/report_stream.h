#pragma once
// The reports that can be written as the check goes (text, gcc, msbuild,
// github): each line written once it is judged and kept no longer, so that
// a check of a file of a million lines holds no more than what the rules
// across lines need (the first field of each name).
#include "report.h"

#include <ostream>
#include <string>
#include <vector>

namespace fielddef::checker {

[[nodiscard]] bool streams(ReportFormat format) noexcept;

// One file's report. The text form separates the files it shows by a
// blank line: `anyShown` says whether an earlier file's report wrote
// anything, and becomes true once this one does.
class StreamedReport final : public LineSink {
public:
    StreamedReport(std::ostream& out, ReportFormat format, const ReportOptions& options, const std::u16string& path,
                   const std::vector<AppliedFix>& fixed, const std::vector<AppliedFix>& withheld, bool& anyShown);

    void lineChecked(CheckedLine&& line) override;
    // After the check: the file's own findings, the summary, the logon's answer.
    void finish(const FileCheck& check);

private:
    void writeHead();

    std::ostream& out_;
    ReportFormat format_;
    const ReportOptions& options_;
    std::u16string path_;
    std::string shownPath_;
    const std::vector<AppliedFix>& fixed_;
    const std::vector<AppliedFix>& withheld_;
    bool& anyShown_;
    bool headWritten_ = false;
};

} // namespace fielddef::checker
