#pragma once
// What a deployer looks at on a machine with fielddef installed, through
// the Windows API: Windows Installer's products, the files and their
// versions, the registry.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fielddef::testing {

// msiexec run silently with a verbose log and the public properties
// given ("NAME=value ..."); its exit code (0 installed or removed, 1603 failed).
unsigned long msiexec(const std::wstring& action, const std::wstring& package, const std::wstring& log,
                      const std::wstring& properties = L"");

// The rows a query of a package's tables gives, each as its fields' texts;
// none when the package or the table cannot be read.
std::vector<std::vector<std::string>> packageRows(const std::wstring& package, const std::wstring& query);
// The File table of a package: each file's name with its version ("" for none).
std::map<std::string, std::string> packageFileVersions(const std::wstring& package);

// The product codes installed under the upgrade code.
std::vector<std::wstring> relatedProducts(const std::wstring& upgradeCode);
// Windows Installer's version of an installed product.
std::wstring productVersion(const std::wstring& productCode);
// Windows Installer's copy of the package an installed product came from.
std::wstring installedPackage(const std::wstring& productCode);

// A string value under HKEY_LOCAL_MACHINE; none when the key or the value is missing.
std::optional<std::wstring> machineValue(const std::wstring& key, const std::wstring& name);
// A number value under HKEY_LOCAL_MACHINE; none when the key or the value is missing.
std::optional<unsigned long> machineNumber(const std::wstring& key, const std::wstring& name);
bool machineKeyExists(const std::wstring& key);

// The version resource's file version as "a.b.c.d"; none without one.
std::optional<std::string> fileVersion(const std::filesystem::path& file);
// A text of the version resource's first language ("CompanyName", ...), as UTF-8; none without it.
std::optional<std::string> versionText(const std::filesystem::path& file, const std::wstring& name);

// Every file below `root`, by its path relative to it ('/' separated), with its bytes.
std::map<std::string, std::string> filesBelow(const std::filesystem::path& root);

// Whether a module holds an icon under `id` (an icon group resource).
bool holdsIcon(const std::filesystem::path& module, int id);

// A module loaded into this process as a host loads the driver, and
// unloaded when it goes.
class HeldModule {
public:
    explicit HeldModule(const std::filesystem::path& file);
    ~HeldModule();
    HeldModule(const HeldModule&) = delete;
    HeldModule& operator=(const HeldModule&) = delete;
    [[nodiscard]] bool loaded() const { return module_ != nullptr; }

private:
    void* module_;
};

// The Program Files folder of this machine.
std::filesystem::path programFiles();
// The Start menu's programs of every user, or of this one.
std::filesystem::path startMenuPrograms(bool everyUser);
std::filesystem::path systemFolder();
// Whether this machine is Wine, whose Windows Installer differs from
// Windows' in places the tests name.
bool isWine();
// The program a shortcut file (.lnk) starts; none when it cannot be read.
std::optional<std::filesystem::path> shortcutTarget(const std::filesystem::path& shortcut);
// The folder where Windows Installer keeps the packages it installed.
std::filesystem::path installerCache();

std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

} // namespace fielddef::testing
