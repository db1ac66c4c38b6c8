// The release installed for real, as a deployer does it, on one machine
// (a Wine prefix of its own, new for each run): a silent install, the
// bundled host against the installed driver, an upgrade, a refused
// downgrade and the uninstall, then the same into another folder. The
// tests are that machine's life in order and run one after another in one
// process.
#include "fielddef_version.h"
#include "installed_release.h"
#include "support/program_run.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <set>

using namespace fielddef::testing;

namespace {

// The product code differs between the versions of a major upgrade while this code stays, so it
// finds whichever version is installed.
const std::wstring upgradeCode = wide(FIELDDEF_UPGRADE_CODE);
const std::wstring registrationKey = L"Software\\fielddef";

std::wstring onThisMachine(const std::string& buildPath) { return wide(programPath(buildPath)); }
// Each step needs a name of its own: msiexec's /l*v starts the file afresh, so a repeated name
// would keep only the later log.
std::wstring logOf(const char* step) { return onThisMachine(std::string(FIELDDEF_INSTALL_LOGS) + "/" + step + ".log"); }

std::filesystem::path defaultDirectory() { return programFiles() / L"fielddef"; }
// Where the stages install: the default folder, and at the end another one.
std::filesystem::path installDirectory = defaultDirectory();

// Names of files and folders directly in the cache, without their paths. A cache that does not
// exist gives the empty set, because the error_code overloads end the loop instead of throwing.
std::set<std::string> cachedPackages()
{
    std::set<std::string> packages;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(installerCache(), error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        packages.insert(it->path().filename().string());
    return packages;
}

// Windows Installer's packages before the first install: the uninstall
// must leave the same.
std::set<std::string> packagesBefore;

// A map runs in key order, so two of these lists can be compared directly, and a mismatch prints
// names instead of file contents.
std::vector<std::string> namesOf(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

// Also serves the package's File table, where a name may read "short|long": the ending is the same
// in either form.
bool isModule(const std::string& name)
{
    return name.ends_with(".dll") || name.ends_with(".exe");
}

// One product of this upgrade code at `version`: in Windows Installer's
// records, in the registration key, and in every installed module's
// version resource.
void expectInstalledAt(const std::string& version, const char* step)
{
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    // Guards products[0] below. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    ASSERT_EQ(products.size(), 1u) << step << ": products installed under the upgrade code";
    EXPECT_EQ(narrow(productVersion(products[0])), version) << step;
    EXPECT_EQ(machineValue(registrationKey, L"Version").value_or(L"(none)"), wide(version)) << step;
    // The registered folder ends in a backslash and installDirectory does not, so one is added.
    EXPECT_EQ(machineValue(registrationKey, L"InstallDir").value_or(L"(none)"), installDirectory.wstring() + L"\\")
        << step;
    const auto installed = filesBelow(installDirectory);
    int modules = 0;
    for (const auto& [name, bytes] : installed) {
        if (!isModule(name))
            continue;
        ++modules;
        EXPECT_EQ(fileVersion(installDirectory / name).value_or("(none)"), version) << step << ": " << name;
    }
    // Without a lower bound an empty or missing folder would pass, since the loop would have
    // nothing to compare.
    EXPECT_GE(modules, 6) << step << ": modules installed";
}

// Reads installDirectory at the time of the call, so it follows the move to the other folder. The
// quotes keep a path such as C:\Program Files\fielddef in one piece.
ProgramRun installed(const std::wstring& program, const std::wstring& arguments)
{
    return runProgram(quoted((installDirectory / program).wstring()) + L" " + arguments);
}

} // namespace

TEST(Release, SilentInstallPutsTheZipsFilesInPlace)
{
    ASSERT_TRUE(relatedProducts(upgradeCode).empty()) << "the machine has fielddef already";
    // Has to come before the first msiexec. Both uninstall tests compare with this set, so running
    // them without this test would compare with an empty one.
    packagesBefore = cachedPackages();

    // What an administrator's MSI tool shows: each module with its version.
    const auto fileTable = packageFileVersions(onThisMachine(FIELDDEF_RELEASE_MSI));
    // A package that cannot be opened also gives an empty table, and the loop below would then
    // pass without a single check.
    EXPECT_FALSE(fileTable.empty()) << "the package's File table";
    for (const auto& [name, version] : fileTable)
        EXPECT_EQ(version, isModule(name) ? FIELDDEF_VERSION_TEXT : "") << "the package's File table, " << name;

    // Only 0 passes. Windows Installer's 3010, success with a restart still to come, counts as a
    // failure here.
    ASSERT_EQ(msiexec(L"/i", onThisMachine(FIELDDEF_RELEASE_MSI), logOf("install")), 0u)
        << "msiexec /i; its log: " << narrow(logOf("install"));
    expectInstalledAt(FIELDDEF_VERSION_TEXT, "installed");

    // The MSI holds the same files as the ZIP, byte for byte, and nothing else.
    const auto zip = filesBelow(onThisMachine(FIELDDEF_RELEASE_ZIP_TREE));
    // Hides the function of the same name for the rest of this test.
    const auto installed = filesBelow(installDirectory);
    // Has to hold before the loop: with equal names, at() below cannot throw.
    ASSERT_EQ(namesOf(installed), namesOf(zip));
    for (const auto& [name, bytes] : zip)
        EXPECT_TRUE(installed.at(name) == bytes) << name << " differs from the ZIP's";
}

TEST(Release, InstalledHostShowsTheExampleInEnglishAndGerman)
{
    const std::wstring example = quoted((installDirectory / L"examples" / L"orders.ttx").wstring());
    struct Case {
        const char* row;
        std::wstring arguments;
        std::vector<std::string> parts;
    };
    // The parts are looked for anywhere in the output, in no set order. Their blanks and line ends
    // count: "82\n" does not match a length of 820. The field's line is the same in both
    // languages.
    const Case cases[] = {
        {"English", example,
         {"  Database type  Field Definitions Only\n", "  2  Customer   string   82\n",
          "  Customer   Vins et alcools Chevalier\n"}},
        {"German", L"--language de " + example,
         {"  Database type  Nur Felddefinitionen\n",
          "  Felddefinitionsdatei  control 7, filter Felddefinitionsdateien|*.ttx|Alle Dateien|*.*|\n",
          "  2  Customer   string   82\n"}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = installed(L"fielddef_host.exe", c.arguments);
        EXPECT_EQ(run.exitCode, 0u) << c.row << "\n" << run.output;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.output.find(part), std::string::npos) << c.row << ": no '" << part << "' in\n" << run.output;
    }

    // Compared as a whole, so one extra line of output fails. The version macro has to be a string
    // literal to join its neighbours.
    EXPECT_EQ(installed(L"fielddef_host.exe", L"--version").output, "fielddef_host " FIELDDEF_VERSION_TEXT "\n");
    EXPECT_EQ(installed(L"fielddef-check.exe", L"--version").output, "fielddef-check " FIELDDEF_VERSION_TEXT "\n");
    EXPECT_EQ(installed(L"fielddef-import.exe", L"--version").output, "fielddef-import " FIELDDEF_VERSION_TEXT "\n");
    const ProgramRun check = installed(L"fielddef-check.exe", example);
    EXPECT_EQ(check.exitCode, 0u) << "the example is accepted as written\n" << check.output;
}

TEST(Release, HigherVersionUpgradesIt)
{
    ASSERT_EQ(msiexec(L"/i", onThisMachine(FIELDDEF_NEXT_MSI), logOf("upgrade")), 0u)
        << "msiexec /i; its log: " << narrow(logOf("upgrade"));
    // Exactly one product may remain, so this also fails if the older version stays installed
    // beside the new one.
    expectInstalledAt(FIELDDEF_NEXT_VERSION, "upgraded");
}

TEST(Release, LowerVersionIsRefusedAndLeavesTheInstalledOne)
{
    constexpr unsigned long installFailed = 1603;
    // 1603 says only that the installation failed, not why. An EXPECT lets the check below run
    // either way and show whether the installed version survived.
    EXPECT_EQ(msiexec(L"/i", onThisMachine(FIELDDEF_PREVIOUS_MSI), logOf("downgrade")), installFailed)
        << "msiexec /i; its log: " << narrow(logOf("downgrade"));
    expectInstalledAt(FIELDDEF_NEXT_VERSION, "after the refused downgrade");
}

TEST(Release, UninstallRemovesEveryFileFolderAndKey)
{
    // Read before the uninstall: afterwards the upgrade code finds nothing, and the product code
    // is needed to name the Uninstall key below.
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    ASSERT_EQ(products.size(), 1u);
    // The package has to be that of the version now installed, since /x finds the product by the
    // package's own product code.
    ASSERT_EQ(msiexec(L"/x", onThisMachine(FIELDDEF_NEXT_MSI), logOf("uninstall")), 0u)
        << "msiexec /x; its log: " << narrow(logOf("uninstall"));

    EXPECT_TRUE(relatedProducts(upgradeCode).empty());
    EXPECT_FALSE(std::filesystem::exists(installDirectory)) << narrow(installDirectory.wstring());
    EXPECT_FALSE(machineKeyExists(registrationKey));
    EXPECT_FALSE(machineKeyExists(L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + products[0]));
    // Equality works both ways: a package left behind fails, and so does one removed that was
    // there before the first install.
    EXPECT_EQ(cachedPackages(), packagesBefore) << "Windows Installer's cached packages";
}

TEST(Release, InstallIntoAnotherFolderIsUpgradedAndRemovedThere)
{
    // Never set back, so this test has to stay the last. From here on expectInstalledAt looks in
    // the new folder.
    installDirectory = std::filesystem::path(L"C:\\Drivers\\fielddef");
    ASSERT_EQ(msiexec(L"/i", onThisMachine(FIELDDEF_RELEASE_MSI), logOf("install-elsewhere"),
                      L"INSTALLDIR=" + quoted(installDirectory.wstring())),
              0u)
        << "msiexec /i INSTALLDIR=...; its log: " << narrow(logOf("install-elsewhere"));
    expectInstalledAt(FIELDDEF_VERSION_TEXT, "installed into another folder");
    // Asks for the default folder anew, since installDirectory no longer names it.
    EXPECT_FALSE(std::filesystem::exists(defaultDirectory()));

    // INSTALLDIR is not given again: the upgrade has to find the earlier folder by itself, and the
    // check below looks only there.
    ASSERT_EQ(msiexec(L"/i", onThisMachine(FIELDDEF_NEXT_MSI), logOf("upgrade-elsewhere")), 0u)
        << "msiexec /i; its log: " << narrow(logOf("upgrade-elsewhere"));
    expectInstalledAt(FIELDDEF_NEXT_VERSION, "upgraded in the other folder");

    ASSERT_EQ(msiexec(L"/x", onThisMachine(FIELDDEF_NEXT_MSI), logOf("uninstall-elsewhere")), 0u)
        << "msiexec /x; its log: " << narrow(logOf("uninstall-elsewhere"));
    EXPECT_TRUE(relatedProducts(upgradeCode).empty());
    EXPECT_FALSE(std::filesystem::exists(installDirectory)) << narrow(installDirectory.wstring());
    EXPECT_FALSE(machineKeyExists(registrationKey));
    EXPECT_EQ(cachedPackages(), packagesBefore) << "Windows Installer's cached packages";
}
