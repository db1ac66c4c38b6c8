#include "run_checker.h"

#include "command_line.h"
#include "file_check.h"
#include "report.h"

#include "exit_status.h"
#include "fielddef_version.h"
#include "messages/message_catalog.h"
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
    for (const std::u16string& file : command.files) {
        checks.push_back(checkFile(file));
        status = std::max(status, checks.back().exitStatus());
    }
    writeReport(out, command.format, checks, status, command.options);
    return status;
}

} // namespace fielddef::checker
