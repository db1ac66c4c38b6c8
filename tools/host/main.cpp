// fielddef_host: loads fielddef.dll from beside itself and calls it the way
// the reporting product's query engine does, then prints what a report
// designer sees for one definition file: the connection dialog, the table,
// its fields and the sample record, with the driver's texts in the
// language given (a language pack beside the driver serves it).
// Exits 1 when the logon fails, after printing the message the host shows.
#include "driver_library.h"
#include "fielddef_version.h"
#include "observe_driver.h"
#include "report.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* usage = "usage: fielddef_host [--json] [--language CODE] FILE\n"
                              "       fielddef_host --version\n";
constexpr int usageError = 2;

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring file;
    std::wstring language = L"en";
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--version") {
            std::fputs("fielddef_host " FIELDDEF_VERSION_TEXT "\n", stdout);
            return 0;
        } else if (argument == L"--json") {
            json = true;
        } else if (argument == L"--language" && i + 1 < argc) {
            language = argv[++i];
        } else if (argument.starts_with(L"--") || !file.empty()) {
            std::fputs(usage, stderr);
            return usageError;
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        std::fputs(usage, stderr);
        return usageError;
    }
    const DriverLibrary driver;
    if (!driver) {
        std::fprintf(stderr, "fielddef.dll could not be loaded (error %lu)\n", GetLastError());
        return usageError;
    }
    driver.call("DbInitialize", static_cast<const void*>(nullptr), static_cast<void*>(nullptr),
                static_cast<void*>(nullptr));
    const HostView view = observeDriver(driver, file, language);
    driver.call("DbTerminate", static_cast<void*>(nullptr), static_cast<void*>(nullptr));
    std::fputs((json ? jsonReport(view) : textReport(view)).c_str(), stdout);
    return view.logon.accepted ? 0 : 1;
}
