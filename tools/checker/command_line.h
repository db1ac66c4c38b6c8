#pragma once
// fielddef-check's command line:
//   fielddef-check [--format text|json|gcc|msbuild|github|sarif] [--json] [--quiet]
//                  [--fix | --diff] [--unsafe-fixes] FILE...
//   fielddef-check --help | --version
#include "report.h"

#include <string>
#include <vector>

namespace fielddef::checker {

struct CommandLine {
    enum class Action { Check, Help, Version, UsageError };
    Action action = Action::Check;
    ReportFormat format = ReportFormat::Text;
    ReportOptions options;
    enum class Fixing { None, Write, Diff };
    Fixing fixing = Fixing::None;
    FixSafety allowedFixes = FixSafety::Safe;
    std::vector<std::u16string> files; // "-" for standard input
    std::string error;                 // UsageError: what was wrong
};

[[nodiscard]] CommandLine parseCommandLine(const std::vector<std::u16string>& arguments);

extern const char* const usageText;

} // namespace fielddef::checker
