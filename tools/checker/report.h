#pragma once
// How fielddef-check shows its findings: lines of text for a person, or
// one JSON document for scripts. All in UTF-8.
#include "file_check.h"

#include <ostream>
#include <vector>

namespace fielddef::checker {

struct ReportOptions {
    bool quiet = false; // only lines and findings that are problems (errors and warnings)
};

// Whether `quiet` leaves this finding out.
[[nodiscard]] inline bool shown(const Finding& finding, const ReportOptions& options)
{
    return !options.quiet || finding.severity() != Severity::Note;
}

// False when it wrote nothing (a quiet report of a file without problems).
bool writeTextReport(std::ostream& out, const FileCheck& check, const ReportOptions& options);
void writeJsonReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus,
                     const ReportOptions& options);

} // namespace fielddef::checker
