// fielddef_host: loads fielddef.dll from beside itself (or the driver
// given with --driver) and calls it the way the reporting product's query
// engine does, then prints what a report designer sees for one definition
// file: the connection dialog, the table, its fields and the sample record,
// with the driver's texts in the language given (a language pack beside the
// driver serves it).
// Exits 1 when the logon fails, after printing the message the host shows;
// 2 for a usage error or a driver that cannot be loaded.
#include "driver_library.h"
#include "driver_path.h"
#include "fielddef_version.h"
#include "observe_driver.h"
#include "report.h"
#include "utf8.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* usage = "usage: fielddef_host [--json] [--language CODE] [--driver PATH] FILE\n"
                              "       fielddef_host --version\n";
constexpr int usageError = 2;

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring file;
    std::wstring language = L"en";
    std::optional<std::wstring> driverGiven;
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
        } else if (argument == L"--driver" && i + 1 < argc) {
            driverGiven = argv[++i];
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
    const std::wstring driverPath = driverGiven ? fullPath(*driverGiven) : driverBesideProgram();
    const DriverLibrary driver(driverPath);
    if (!driver) {
        const DWORD error = GetLastError();
        const std::wstring named = driverPath.empty() ? driverGiven.value_or(L"") : driverPath;
        const std::string shown = fielddef::toolkit::toUtf8(std::u16string_view(
            reinterpret_cast<const char16_t*>(named.data()), named.size()));
        std::fprintf(stderr, "the driver '%s' could not be loaded (error %lu)\n", shown.c_str(), error);
        return usageError;
    }
    driver.call("DbInitialize", static_cast<const void*>(nullptr), static_cast<void*>(nullptr),
                static_cast<void*>(nullptr));
    const HostView view = observeDriver(driver, file, language);
    driver.call("DbTerminate", static_cast<void*>(nullptr), static_cast<void*>(nullptr));
    std::fputs((json ? jsonReport(view) : textReport(view)).c_str(), stdout);
    return view.logon.accepted ? 0 : 1;
}
