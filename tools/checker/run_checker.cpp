#include "run_checker.h"

#include "command_line.h"
#include "file_check.h"
#include "fixed_check.h"
#include "report.h"
#include "report_stream.h"

#include "exit_status.h"
#include "path_arguments.h"
#include "utf8.h"
#include "fielddef_version.h"
#include "messages/message_catalog.h"
#include "platform/directories.h"
#include "platform/module.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

// The messages a logon would show, in the driver's own language.
class CatalogScope {
public:
    CatalogScope() { MessageCatalog::instance().initialise(platform::driverModule(), WString()); }
    ~CatalogScope() { MessageCatalog::instance().shutdown(); }
    CatalogScope(const CatalogScope&) = delete;
    CatalogScope& operator=(const CatalogScope&) = delete;
};

} // namespace

int runChecker(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors)
{
    const CommandLine command = parseCommandLine(arguments);
    switch (command.action) {
    case CommandLine::Action::Help: out << usageText; return 0;
    case CommandLine::Action::Version: out << "fielddef-check " FIELDDEF_VERSION_TEXT "\n"; return 0;
    case CommandLine::Action::UsageError: errors << "fielddef-check: " << command.error << '\n' << usageText; return toolkit::exit_status::usageError;
    case CommandLine::Action::Check: break;
    }

    const CatalogScope catalog;
    int status = 0;
    const toolkit::PathArguments paths = toolkit::expandPathArguments(command.files, u".ttx");
    for (const std::u16string& unmatched : paths.unmatched) {
        errors << "fielddef-check: " << (platform::isDirectory(unmatched.c_str()) ? "no .ttx file under " : "no file matches ")
               << toolkit::toUtf8(unmatched) << '\n';
        status = toolkit::exit_status::cannotRead;
    }
    // The reports that can be written as the check goes keep no file's lines.
    const bool streamed = streams(command.format) && command.fixing != CommandLine::Fixing::Diff;
    bool anyShown = false;
    std::vector<FileCheck> checks;
    for (const std::u16string& file : paths.files) {
        if (command.fixing == CommandLine::Fixing::Diff) {
            const int left = diffAndCheck(file, command.allowedFixes, out).exitStatus();
            status = std::max(status, left);
            continue;
        }
        WrittenFixes fixes;
        if (command.fixing == CommandLine::Fixing::Write)
            fixes = writeFixes(file, command.allowedFixes, errors);
        status = std::max(status, fixes.status);
        if (streamed) {
            StreamedReport report(out, command.format, command.options, file == u"-" ? standardInputName : file,
                                  fixes.fixed, fixes.withheld, anyShown);
            FileCheck check = checkFile(file, report);
            check.fixed = fixes.fixed;
            check.withheld = fixes.withheld;
            report.finish(check);
            status = std::max(status, check.exitStatus());
            continue;
        }
        checks.push_back(checkFile(file));
        checks.back().fixed = std::move(fixes.fixed);
        checks.back().withheld = std::move(fixes.withheld);
        status = std::max(status, checks.back().exitStatus());
    }
    if (!streamed && command.fixing != CommandLine::Fixing::Diff)
        writeReport(out, command.format, checks, status, command.options);
    return status;
}

} // namespace fielddef::checker
