// fielddef_host: loads fielddef.dll from beside itself and calls it the way
// the reporting product's query engine does, then prints what a report
// designer would see for one definition file.
//   fielddef_host.exe FILE [--json]
#include "report.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using DbInitialize = std::int32_t(__stdcall*)(const void*, void*, void*);
using DbTerminate = std::int32_t(__stdcall*)(void*, void*);
using DbGetInfo = std::int32_t(__stdcall*)(void*, std::int32_t, std::int32_t*, void*);
using DbFetchDatabaseType = std::int32_t(__stdcall*)(const wchar_t*, wchar_t**, void*);
using DbCanOpenDataFile = std::int32_t(__stdcall*)(const wchar_t*, void*, void*, std::int32_t*, void*);
using DbFreeString = std::int32_t(__stdcall*)(void*);

class Driver {
public:
    Driver() : module_(LoadLibraryW(L"fielddef.dll")) {}
    ~Driver()
    {
        if (module_)
            FreeLibrary(module_);
    }
    explicit operator bool() const { return module_ != nullptr; }

    template <typename Function>
    Function entry(const char* name) const
    {
        auto function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
        if (!function) {
            std::fprintf(stderr, "fielddef.dll has no entry point %s\n", name);
            std::exit(2);
        }
        return function;
    }

private:
    HMODULE module_;
};

std::string hex(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring file;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"--json")
            json = true;
        else
            file = argv[i];
    }
    if (file.empty()) {
        std::fputs("usage: fielddef_host FILE [--json]\n", stderr);
        return 2;
    }

    const Driver driver;
    if (!driver) {
        std::fprintf(stderr, "fielddef.dll could not be loaded (error %lu)\n", GetLastError());
        return 2;
    }
    const auto freeString = driver.entry<DbFreeString>("DbFreeString");
    driver.entry<DbInitialize>("DbInitialize")(nullptr, nullptr, nullptr);

    Report report(json);
    wchar_t* typeName = nullptr;
    std::string databaseType = "(none)";
    if (driver.entry<DbFetchDatabaseType>("DbFetchDatabaseType")(L"en", &typeName, nullptr) == 0) {
        databaseType = utf8(typeName);
        freeString(typeName);
    }
    std::int32_t rating = 0;
    driver.entry<DbCanOpenDataFile>("DbCanOpenDataFile")(file.c_str(), nullptr, nullptr, &rating, nullptr);
    std::int32_t version = 0;
    driver.entry<DbGetInfo>("DbGetInfo")(nullptr, 21, &version, nullptr);
    report.section("Driver", {{"Database type", databaseType},
                              {"Version info", hex(version)},
                              {"Data file", utf8(file.c_str())},
                              {"Rating", std::to_string(rating) + (rating ? " (a field definition file)" : " (not one)")}});
    report.print();

    driver.entry<DbTerminate>("DbTerminate")(nullptr, nullptr);
    return 0;
}
