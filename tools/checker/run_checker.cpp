#include "run_checker.h"

#include "command_line.h"
#include "file_check.h"
#include "fixed_check.h"
#include "report.h"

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
    std::vector<FileCheck> checks;
    int status = 0;
    const toolkit::PathArguments paths = toolkit::expandPathArguments(command.files, u".ttx");
    for (const std::u16string& unmatched : paths.unmatched) {
        errors << "fielddef-check: " << (platform::isDirectory(unmatched.c_str()) ? "no .ttx file under " : "no file matches ")
               << toolkit::toUtf8(unmatched) << '\n';
        status = toolkit::exit_status::cannotRead;
    }
    for (const std::u16string& file : paths.files) {
        if (command.fixing == CommandLine::Fixing::None) {
            checks.push_back(checkFile(file));
            status = std::max(status, checks.back().exitStatus());
            continue;
        }
        FixedCheck fixed = fixAndCheck(file, command, out, errors);
        checks.push_back(std::move(fixed.check));
        status = std::max(status, fixed.status);
    }
    // A diff is the whole output: patch reads it.
    if (command.fixing != CommandLine::Fixing::Diff)
        writeReport(out, command.format, checks, status, command.options);
    return status;
}

} // namespace fielddef::checker
