#include "installed_release.h"

#include "support/file_bytes.h"
#include "support/program_run.h"

#include <windows.h>
// after windows.h, which they build on
#include <msi.h>
#include <msiquery.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>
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

std::vector<std::vector<std::string>> packageRows(const std::wstring& package, const std::wstring& query)
{
    std::vector<std::vector<std::string>> rows;
    MsiHandle database;
    MsiHandle view;
    if (MsiOpenDatabaseW(package.c_str(), MSIDBOPEN_READONLY, database.out()) != ERROR_SUCCESS ||
        MsiDatabaseOpenViewW(database.get(), query.c_str(), view.out()) != ERROR_SUCCESS ||
        MsiViewExecute(view.get(), 0) != ERROR_SUCCESS)
        return rows;
    for (;;) {
        MsiHandle record;
        if (MsiViewFetch(view.get(), record.out()) != ERROR_SUCCESS)
            break;
        std::vector<std::string> fields;
        const unsigned count = MsiRecordGetFieldCount(record.get());
        for (unsigned field = 1; field <= count; ++field)
            fields.push_back(recordText(record.get(), field));
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::map<std::string, std::string> packageFileVersions(const std::wstring& package)
{
    std::map<std::string, std::string> versions;
    for (const auto& row : packageRows(package, L"SELECT `FileName`, `Version` FROM `File`"))
        versions[row.at(0)] = row.at(1);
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

namespace {

std::wstring productInfo(const std::wstring& productCode, const wchar_t* property)
{
    wchar_t value[MAX_PATH];
    DWORD size = MAX_PATH;
    if (MsiGetProductInfoW(productCode.c_str(), property, value, &size) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

} // namespace

std::wstring productVersion(const std::wstring& productCode)
{
    return productInfo(productCode, INSTALLPROPERTY_VERSIONSTRING);
}

std::wstring installedPackage(const std::wstring& productCode)
{
    return productInfo(productCode, INSTALLPROPERTY_LOCALPACKAGE);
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

std::optional<unsigned long> machineNumber(const std::wstring& key, const std::wstring& name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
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

namespace {

// The whole version resource of a file; empty without one.
std::vector<char> versionResource(const std::filesystem::path& file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        data.clear();
    return data;
}

} // namespace

std::optional<std::string> fileVersion(const std::filesystem::path& file)
{
    std::vector<char> data = versionResource(file);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (data.empty() ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed)
        return std::nullopt;
    std::ostringstream version;
    version << HIWORD(fixed->dwFileVersionMS) << '.' << LOWORD(fixed->dwFileVersionMS) << '.'
            << HIWORD(fixed->dwFileVersionLS) << '.' << LOWORD(fixed->dwFileVersionLS);
    return version.str();
}

std::optional<std::string> versionText(const std::filesystem::path& file, const std::wstring& name)
{
    std::vector<char> data = versionResource(file);
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    if (data.empty() ||
        !VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                        &length) ||
        length < sizeof *translation)
        return std::nullopt;
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    wchar_t* text = nullptr;
    if (!VerQueryValueW(data.data(), (block + name).c_str(), reinterpret_cast<void**>(&text), &length) || !text)
        return std::nullopt;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes > 0 ? bytes - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::map<std::string, std::string> filesBelow(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        files[std::filesystem::relative(it->path(), root).generic_string()] = fileBytes(it->path()).value_or("");
    }
    return files;
}

bool holdsIcon(const std::filesystem::path& module, int id)
{
    const HMODULE image = LoadLibraryExW(module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!image)
        return false;
    const bool found = FindResourceW(image, MAKEINTRESOURCEW(id), RT_GROUP_ICON) != nullptr;
    FreeLibrary(image);
    return found;
}

HeldModule::HeldModule(const std::filesystem::path& file) : module_(LoadLibraryW(file.c_str())) {}

HeldModule::~HeldModule()
{
    if (module_)
        FreeLibrary(static_cast<HMODULE>(module_));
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

std::filesystem::path startMenuPrograms(bool everyUser)
{
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, everyUser ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS, nullptr, 0, path) != S_OK)
        return {};
    return path;
}

bool isWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::filesystem::path systemFolder()
{
    wchar_t path[MAX_PATH];
    GetSystemDirectoryW(path, MAX_PATH);
    return path;
}

namespace {

// A COM interface pointer, released when it goes.
template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer_)
            pointer_->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface** out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

} // namespace

std::optional<std::filesystem::path> shortcutTarget(const std::filesystem::path& shortcut)
{
    const bool initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    std::optional<std::filesystem::path> target;
    {
        ComPointer<IShellLinkW> link;
        ComPointer<IPersistFile> file;
        wchar_t path[MAX_PATH] = {};
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(link.out()))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.out()))) &&
            SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0)))
            target = path;
    }
    if (initialised)
        CoUninitialize();
    return target;
}

std::filesystem::path installerCache()
{
    wchar_t path[MAX_PATH];
    GetWindowsDirectoryW(path, MAX_PATH);
    return std::filesystem::path(path) / L"Installer";
}

} // namespace fielddef::testing
