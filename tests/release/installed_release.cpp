/*
 * Runs msiexec and reads back what it left on the machine: packages and products through the MSI
 * API, then registry values, version resources and file contents. A failed lookup comes back as an
 * empty container, an empty optional or a bracketed text such as "(no version)". Callers therefore
 * cannot tell "missing" from "unreadable", and have to check for emptiness before they loop over a
 * result.
 */
#include "installed_release.h"

#include "support/program_run.h"

#include <windows.h>
// after windows.h, which they build on
#include <msi.h>
#include <msiquery.h>
#include <shlobj.h>

#include <fstream>
#include <sstream>

namespace fielddef::testing {

std::wstring wide(const std::string& text) { return std::filesystem::path(text).wstring(); }
std::string narrow(const std::wstring& text) { return std::filesystem::path(text).string(); }

// The properties go in as they are, so the caller quotes their values, as in
// INSTALLDIR="C:\Drivers\fielddef". /qn shows no window, so a failure is seen only in the exit
// code and the log.
unsigned long msiexec(const std::wstring& action, const std::wstring& package, const std::wstring& log,
                      const std::wstring& properties)
{
    return runProgram(L"msiexec.exe " + action + L" " + quoted(package) + L" /qn /l*v " + quoted(log) + L" " +
                      properties)
        .exitCode;
}

namespace {

// An MSI handle, closed when it goes.
class MsiHandle {
public:
    MsiHandle() = default;
    ~MsiHandle()
    {
        if (handle_)
            MsiCloseHandle(handle_);
    }
    // A copy would close the same handle twice.
    MsiHandle(const MsiHandle&) = delete;
    MsiHandle& operator=(const MsiHandle&) = delete;
    // For a fresh object only: a handle already held would be overwritten without being closed.
    MSIHANDLE* out() { return &handle_; }
    [[nodiscard]] MSIHANDLE get() const { return handle_; }

private:
    MSIHANDLE handle_ = 0;
};

std::string recordText(MSIHANDLE record, unsigned field)
{
    wchar_t text[512];
    // Counted in characters with the terminator. A text of 512 or more does not fit and gives
    // "(unreadable)".
    DWORD size = 512;
    if (MsiRecordGetStringW(record, field, text, &size) != ERROR_SUCCESS)
        return "(unreadable)";
    return narrow(text);
}

} // namespace

std::map<std::string, std::string> packageFileVersions(const std::wstring& package)
{
    std::map<std::string, std::string> versions;
    // Declared before the view so that it is destroyed, and closed, after it.
    MsiHandle database;
    MsiHandle view;
    if (MsiOpenDatabaseW(package.c_str(), MSIDBOPEN_READONLY, database.out()) != ERROR_SUCCESS ||
        MsiDatabaseOpenViewW(database.get(), L"SELECT `FileName`, `Version` FROM `File`", view.out()) !=
            ERROR_SUCCESS ||
        MsiViewExecute(view.get(), 0) != ERROR_SUCCESS)
        return versions;
    for (;;) {
        // A new one for each row, so the record is closed before the next is fetched.
        MsiHandle record;
        if (MsiViewFetch(view.get(), record.out()) != ERROR_SUCCESS)
            break;
        // Record fields count from 1 in the order of the SELECT. Of two rows with the same name
        // the later one stays.
        versions[recordText(record.get(), 1)] = recordText(record.get(), 2);
    }
    return versions;
}

std::vector<std::wstring> relatedProducts(const std::wstring& upgradeCode)
{
    std::vector<std::wstring> products;
    // A product code is a GUID in braces, 38 characters, and the terminator.
    wchar_t product[39];
    for (DWORD i = 0; MsiEnumRelatedProductsW(upgradeCode.c_str(), 0, i, product) == ERROR_SUCCESS; ++i)
        products.emplace_back(product);
    return products;
}

std::wstring productVersion(const std::wstring& productCode)
{
    wchar_t version[64];
    DWORD size = 64;
    if (MsiGetProductInfoW(productCode.c_str(), INSTALLPROPERTY_VERSIONSTRING, version, &size) != ERROR_SUCCESS)
        return L"(no version)";
    return version;
}

std::optional<std::wstring> machineValue(const std::wstring& key, const std::wstring& name)
{
    wchar_t value[1024];
    // In bytes, unlike the character counts of the MSI calls above. A value that is not a REG_SZ,
    // or is too long for the buffer, counts as none.
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool machineKeyExists(const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::optional<std::string> fileVersion(const std::filesystem::path& file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The pointer that comes back lies inside data, which has to live until the text is built.
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()) ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed)
        return std::nullopt;
    std::ostringstream version;
    version << HIWORD(fixed->dwFileVersionMS) << '.' << LOWORD(fixed->dwFileVersionMS) << '.'
            << HIWORD(fixed->dwFileVersionLS) << '.' << LOWORD(fixed->dwFileVersionLS);
    return version.str();
}

// Folders are passed over, so an empty one leaves no trace. A root that does not exist gives an
// empty map.
std::map<std::string, std::string> filesBelow(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        // Text mode would turn CR LF into LF, and files that differ only there would compare
        // equal.
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(it->path(), root).generic_string()] = bytes.str();
    }
    return files;
}

std::filesystem::path programFiles()
{
    wchar_t path[MAX_PATH];
    // The answer depends on the calling process: a 32-bit program on 64-bit Windows gets the
    // "Program Files (x86)" folder.
    if (SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, path) != S_OK)
        return {};
    return path;
}

std::filesystem::path installerCache()
{
    wchar_t path[MAX_PATH];
    GetWindowsDirectoryW(path, MAX_PATH);
    return std::filesystem::path(path) / L"Installer";
}

} // namespace fielddef::testing
