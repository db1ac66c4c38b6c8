#include "run_checker.h"

#include "file_check.h"
#include "report.h"
#include "utf8.h"

#include "messages/message_catalog.h"
#include "platform/module.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

constexpr int usageError = 64; // EX_USAGE of sysexits.h: a script can tell a broken command line from a broken file

constexpr const char* usage = "usage: fielddef-check [--json] FILE...\n"
                              "Reads each field definition file as the fielddef driver does and explains every line.\n"
                              "Exit status: 0 accepted as written, 1 accepted with dropped lines or warnings,\n"
                              "2 a logon would fail, 64 a usage error.\n";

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
    bool json = false;
    std::vector<std::u16string> files;
    for (const std::u16string& argument : arguments) {
        if (argument == u"--json") {
            json = true;
        } else if (argument == u"--help" || argument == u"-h") {
            out << usage;
            return 0;
        } else if (argument.size() > 1 && argument[0] == u'-' && argument[1] == u'-') {
            errors << "fielddef-check: unknown option " << toUtf8(argument) << '\n' << usage;
            return usageError;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty()) {
        errors << usage;
        return usageError;
    }

    const CatalogScope catalog;
    std::vector<FileCheck> checks;
    int status = 0;
    for (const std::u16string& file : files) {
        checks.push_back(checkFile(file));
        status = std::max(status, checks.back().exitStatus());
    }
    if (json) {
        writeJsonReport(out, checks, status, ReportOptions{});
    } else {
        for (std::size_t i = 0; i < checks.size(); ++i) {
            if (i > 0)
                out << '\n';
            (void)writeTextReport(out, checks[i], ReportOptions{});
        }
    }
    return status;
}

} // namespace fielddef::checker
