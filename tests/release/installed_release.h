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

// The File table of a package: each file's name with its version ("" for none).
std::map<std::string, std::string> packageFileVersions(const std::wstring& package);

// The product codes installed under the upgrade code.
std::vector<std::wstring> relatedProducts(const std::wstring& upgradeCode);
// Windows Installer's version of an installed product.
std::wstring productVersion(const std::wstring& productCode);

// A string value under HKEY_LOCAL_MACHINE; none when the key or the value is missing.
std::optional<std::wstring> machineValue(const std::wstring& key, const std::wstring& name);
bool machineKeyExists(const std::wstring& key);

// The version resource's file version as "a.b.c.d"; none without one.
std::optional<std::string> fileVersion(const std::filesystem::path& file);

// Every file below `root`, by its path relative to it ('/' separated), with its bytes.
std::map<std::string, std::string> filesBelow(const std::filesystem::path& root);

// The Program Files folder of this machine.
std::filesystem::path programFiles();
// The folder where Windows Installer keeps the packages it installed.
std::filesystem::path installerCache();

std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

} // namespace fielddef::testing
