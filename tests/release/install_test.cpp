// The release installed for real, as a deployer does it, on one machine
// (a Wine prefix of its own, new for each run): a silent install with what
// Programs and Features and the package's tables show, the bundled host
// against the installed driver, the definition tool from the Start menu
// and from a .ttx file's Open and Check, a repair, another package and another
// build of the same release, an upgrade while a host holds the driver,
// refused downgrades and the uninstall, a refused install for one user,
// then the same into another folder, and installs that leave the .ttx
// association out. The tests are that machine's life in
// order and run one after another in one process.
#include "fielddef_icon.h"
#include "fielddef_version.h"
#include "installed_release.h"
#include "resource_ids.h"
#include "support/file_bytes.h"
#include "support/gui/dialog_robot.h"
#include "support/program_run.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace fielddef::testing;

namespace {

// The product code differs between the versions of a major upgrade while this code stays, so it
// finds whichever version is installed.
const std::wstring upgradeCode = wide(FIELDDEF_UPGRADE_CODE);
const std::wstring registrationKey = L"Software\\fielddef";

constexpr unsigned long installFailed = 1603;
constexpr unsigned long anotherVersionInstalled = 1638;

// A package the tests install: its modules' version, and the version
// Windows Installer shows and compares (the build in its third part).
struct Package {
    const char* msi;
    const char* version;
    const char* productVersion;
};
const Package release{FIELDDEF_RELEASE_MSI, FIELDDEF_VERSION_TEXT, FIELDDEF_RELEASE_PRODUCT_VERSION};
const Package next{FIELDDEF_NEXT_MSI, FIELDDEF_NEXT_VERSION, FIELDDEF_NEXT_PRODUCT_VERSION};
const Package otherBuild{FIELDDEF_OTHER_BUILD_MSI, FIELDDEF_OTHER_BUILD_VERSION,
                         FIELDDEF_OTHER_BUILD_PRODUCT_VERSION};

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

// One product of this upgrade code, that of `package`: in Windows
// Installer's records, in the registration key, and in every installed
// module's version resource.
void expectInstalledAt(const Package& package, const char* step)
{
    const std::string version = package.version;
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    ASSERT_EQ(products.size(), 1u) << step << ": products installed under the upgrade code";
    EXPECT_EQ(narrow(productVersion(products[0])), package.productVersion) << step;
    EXPECT_EQ(machineValue(registrationKey, L"Version").value_or(L"(none)"), wide(version)) << step;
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
    EXPECT_GE(modules, 6) << step << ": modules installed";
}

// Reads installDirectory at the time of the call, so it follows the move to the other folder. The
// quotes keep a path such as C:\Program Files\fielddef in one piece.
ProgramRun installed(const std::wstring& program, const std::wstring& arguments)
{
    return runProgram(quoted((installDirectory / program).wstring()) + L" " + arguments);
}

unsigned long install(const Package& package, const char* step, const std::wstring& properties = L"")
{
    return msiexec(L"/i", onThisMachine(package.msi), logOf(step), properties);
}

// Whether msiexec's log of `step` names the installed product as the newer
// one that refuses the package. (Windows also logs the refusal's message;
// Wine's log has no launch condition's text.)
bool logNamesTheNewerProduct(const char* step)
{
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    const std::string log = fileBytes(logOf(step)).value_or("");
    return products.size() == 1 && log.find("NEWERVERSIONFOUND = " + narrow(products[0])) != std::string::npos;
}

const std::wstring uninstallKeys = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// What the install gives the definition tool: a Start menu shortcut, and
// (the feature on by default) the class of .ttx files with its verbs.
const std::wstring toolTitle = L"Database Definition Tool";
const std::wstring definitionFilesFeature = L"DefinitionFiles";
const std::wstring extensionKey = L"Software\\Classes\\.ttx";
const std::wstring classKey = L"Software\\Classes\\fielddef.DefinitionFile";

// A per-machine package's shortcut goes into every user's Start menu; Wine's
// Windows Installer puts it into the installing user's (its
// ProgramMenuFolder stays the user's under ALLUSERS=1).
std::filesystem::path toolShortcut() { return startMenuPrograms(!isWine()) / (toolTitle + L".lnk"); }

// The command of the class's `verb` for `file`, as Explorer runs it.
std::wstring verbCommand(const std::wstring& verb, const std::wstring& file)
{
    std::wstring command = machineValue(classKey + L"\\shell\\" + verb + L"\\command", L"").value_or(L"");
    const std::size_t placeholder = command.find(L"%1");
    if (placeholder != std::wstring::npos)
        command.replace(placeholder, 2, file);
    return command;
}

} // namespace

TEST(Release, SilentInstallPutsTheZipsFilesInPlace)
{
    ASSERT_TRUE(relatedProducts(upgradeCode).empty()) << "the machine has fielddef already";
    packagesBefore = cachedPackages();

    // What an administrator's MSI tool shows: each module with its version.
    const auto fileTable = packageFileVersions(onThisMachine(release.msi));
    EXPECT_FALSE(fileTable.empty()) << "the package's File table";
    for (const auto& [name, version] : fileTable)
        EXPECT_EQ(version, isModule(name) ? FIELDDEF_VERSION_TEXT : "") << "the package's File table, " << name;

    ASSERT_EQ(install(release, "install"), 0u) << "msiexec /i; its log: " << narrow(logOf("install"));
    expectInstalledAt(release, "installed");

    // The MSI holds the same files as the ZIP, byte for byte, and nothing else.
    const auto zip = filesBelow(onThisMachine(FIELDDEF_RELEASE_ZIP_TREE));
    const auto installed = filesBelow(installDirectory);
    EXPECT_TRUE(zip.contains("fielddef-tool.exe")) << "the definition tool on its own";
    ASSERT_EQ(namesOf(installed), namesOf(zip));
    for (const auto& [name, bytes] : zip)
        EXPECT_TRUE(installed.at(name) == bytes) << name << " differs from the ZIP's";
}

TEST(Release, InstalledPackageNamesItsMakerAndLocksTheFolder)
{
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    ASSERT_EQ(products.size(), 1u);
    const std::wstring package = installedPackage(products[0]);

    struct Row {
        const char* property;
        std::string value;
    };
    const Row properties[] = {
        {"Manufacturer", FIELDDEF_COMPANY},
        {"ProductVersion", release.productVersion},
        {"ARPHELPLINK", FIELDDEF_SUPPORT_URL},
        {"ARPURLINFOABOUT", FIELDDEF_URL},
        {"ARPPRODUCTICON", "fielddef.ico"},
        {"ALLUSERS", "1"},
    };
    for (const Row& row : properties) {
        const auto rows = packageRows(
            package, L"SELECT `Value` FROM `Property` WHERE `Property` = '" + wide(row.property) + L"'");
        ASSERT_EQ(rows.size(), 1u) << narrow(package) << ": the Property table's " << row.property;
        EXPECT_EQ(rows[0][0], row.value) << row.property;
    }
    EXPECT_EQ(packageRows(package, L"SELECT `Name` FROM `Icon`"), std::vector<std::vector<std::string>>{{"fielddef.ico"}});

    // The install folder gets Program Files' permissions wherever it is:
    // protected, system and administrators in full, users read and
    // execute, inherited by every file and folder.
    const std::vector<std::vector<std::string>> locks{
        {"INSTALLDIR", "CreateFolder", "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"}};
    EXPECT_EQ(packageRows(package, L"SELECT `LockObject`, `Table`, `SDDL` FROM `MsiLockPermissionsEx`"), locks);
    EXPECT_EQ(packageRows(package, L"SELECT `Directory_`, `Component_` FROM `CreateFolder`"),
              (std::vector<std::vector<std::string>>{{"INSTALLDIR", "registration"}}));
}

TEST(Release, ProgramsAndFeaturesShowsPublisherVersionLinksFolderAndSize)
{
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    ASSERT_EQ(products.size(), 1u);
    const std::wstring key = uninstallKeys + products[0];
    struct Value {
        const wchar_t* name;
        std::wstring expected;
    };
    const Value values[] = {
        {L"DisplayName", L"fielddef"},
        {L"Publisher", wide(FIELDDEF_COMPANY)},
        {L"DisplayVersion", wide(release.productVersion)},
        {L"HelpLink", wide(FIELDDEF_SUPPORT_URL)},
        {L"URLInfoAbout", wide(FIELDDEF_URL)},
        {L"InstallLocation", installDirectory.wstring() + L"\\"},
    };
    for (const Value& value : values)
        EXPECT_EQ(machineValue(key, value.name).value_or(L"(none)"), value.expected) << narrow(value.name);

    // The size: the package's own (ARPSIZE, which Wine shows as "Size"),
    // and the one Windows computes on install (EstimatedSize, which Wine
    // leaves at 0), each in kilobytes.
    unsigned long long bytes = 0;
    for (const auto& [name, content] : filesBelow(installDirectory))
        bytes += content.size();
    const std::string kilobytes = std::to_string((bytes + 1023) / 1024);
    EXPECT_EQ(packageRows(installedPackage(products[0]), L"SELECT `Value` FROM `Property` WHERE `Property` = 'ARPSIZE'"),
              std::vector<std::vector<std::string>>{{kilobytes}});
    const unsigned long estimated = machineNumber(key, L"EstimatedSize").value_or(0);
    if (estimated == 0)
        EXPECT_EQ(machineValue(key, L"Size").value_or(L"(none)"), wide(kilobytes));
    else
        EXPECT_GE(estimated, bytes / 1024) << "EstimatedSize (KB) against the files' " << bytes << " bytes";
}

TEST(Release, EveryModuleNamesItsProductAndMaker)
{
    int modules = 0;
    for (const auto& [name, bytes] : filesBelow(installDirectory)) {
        if (!isModule(name))
            continue;
        ++modules;
        const std::filesystem::path module = installDirectory / name;
        EXPECT_EQ(versionText(module, L"ProductName").value_or("(none)"), "fielddef") << name;
        EXPECT_EQ(versionText(module, L"CompanyName").value_or("(none)"), FIELDDEF_COMPANY) << name;
        EXPECT_EQ(versionText(module, L"LegalCopyright").value_or("(none)"), FIELDDEF_COPYRIGHT) << name;
        EXPECT_EQ(versionText(module, L"ProductVersion").value_or("(none)"), FIELDDEF_VERSION_TEXT) << name;
    }
    EXPECT_GE(modules, 6);
    // The product's icon, which the definition tool and its program carry.
    EXPECT_TRUE(holdsIcon(installDirectory / L"pmddt32.dll", IDI_FIELDDEF));
    EXPECT_TRUE(holdsIcon(installDirectory / L"fielddef-tool.exe", IDI_FIELDDEF));
}

TEST(Release, ShipsTheUsersGuideTheFormatGuideAndTheChangeLog)
{
    const auto installed = filesBelow(installDirectory);
    const auto source = [](const char* file) {
        return fileBytes(programPath(std::string(FIELDDEF_SOURCE_DIR) + "/" + file));
    };
    for (const char* document : {"README.md", "CHANGELOG.md", "docs/definition-files.md"})
        ASSERT_TRUE(installed.contains(document)) << document;
    EXPECT_TRUE(installed.at("README.md") == source("packaging/README.md")) << "the user's guide, not the developers' README";
    EXPECT_TRUE(installed.at("CHANGELOG.md") == source("CHANGELOG.md"));
    EXPECT_TRUE(installed.at("docs/definition-files.md") == source("docs/definition-files.md"));

    // Beside the packages, the release's notes: its section of the change log.
    const std::string version = FIELDDEF_VERSION_TEXT;
    const std::string release = version.substr(0, version.rfind('.'));
    const std::string notes = fileBytes(programPath(FIELDDEF_RELEASE_NOTES)).value_or("");
    EXPECT_TRUE(notes.starts_with("# fielddef " + release + " - ")) << notes;
    const std::string changeLog = source("CHANGELOG.md").value_or("");
    const std::size_t section = changeLog.find("\n## [" + release + "]");
    ASSERT_NE(section, std::string::npos) << "CHANGELOG.md has no section for " << release;
    const std::size_t body = changeLog.find('\n', section + 1);
    const std::size_t end = changeLog.find("\n## [", body);
    EXPECT_NE(notes.find(changeLog.substr(body + 1, end - body - 1)), std::string::npos) << notes;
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

TEST(Release, StartMenuShortcutAssociationAndCheckVerbAreInPlace)
{
    const std::wstring tool = (installDirectory / L"fielddef-tool.exe").wstring();
    const std::wstring checker = (installDirectory / L"fielddef-check.exe").wstring();
    EXPECT_EQ(shortcutTarget(toolShortcut()).value_or(L"(none)").wstring(), tool) << narrow(toolShortcut().wstring());
    EXPECT_EQ(machineValue(extensionKey, L"").value_or(L"(none)"), L"fielddef.DefinitionFile");
    EXPECT_EQ(machineValue(extensionKey + L"\\OpenWithProgids", L"fielddef.DefinitionFile").value_or(L"(none)"), L"");
    const struct {
        const wchar_t* key;
        std::wstring value;
    } values[] = {
        {L"", L"Field Definition File"},
        {L"\\DefaultIcon", quoted(tool) + L",0"},
        {L"\\shell\\open\\command", quoted(tool) + L" \"%1\""},
        {L"\\shell\\check", L"Check"},
        // A console that stays open for the user to read the findings.
        {L"\\shell\\check\\command",
         quoted((systemFolder() / L"cmd.exe").wstring()) + L" /k \"" + quoted(checker) + L" \"%1\"\""},
    };
    for (const auto& value : values)
        EXPECT_EQ(machineValue(classKey + value.key, L"").value_or(L"(none)"), value.value) << narrow(value.key);
}

TEST(Release, OpeningADefinitionFileStartsTheToolOnIt)
{
    const std::filesystem::path file = std::filesystem::path(programPath(FIELDDEF_INSTALL_LOGS)) / "opened.ttx";
    std::ofstream(file, std::ios::binary) << "Customer\tstring\t40\tVins et alcools Chevalier\r\n"
                                             "Amount\tcurrency\t12.50\r\n";
    // The class's Open, as a double-click runs it; OK writes the file back
    // and the program names it.
    ProgramRun run;
    driveProgramDialog(
        toolTitle, [&] { run = runProgram(verbCommand(L"open", file.wstring())); },
        [&](DialogRobot& robot) {
            ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == 2; })) << "the file's two fields";
            EXPECT_EQ(robot.text(IDC_FILE), file.wstring());
            robot.press(IDOK);
        });
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(run.output, file.string() + "\n");

    // The Start menu's shortcut starts the same program with new rows.
    const ProgramRun fromShortcut = [&] {
        ProgramRun started;
        driveProgramDialog(
            toolTitle,
            [&] { started = runProgram(quoted(shortcutTarget(toolShortcut()).value_or(L"(none)").wstring())); },
            [&](DialogRobot& robot) {
                EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
                robot.press(IDCANCEL);
            });
        return started;
    }();
    EXPECT_EQ(fromShortcut.exitCode, 1u) << "closed with no file saved\n" << fromShortcut.output;
}

TEST(Release, CheckRunsTheCheckerOnTheFile)
{
    // The verb's command with /c for /k: the same console, closed when the
    // checker is done rather than left open for a user.
    const std::wstring example = (installDirectory / L"examples" / L"mistakes.ttx").wstring();
    std::wstring command = verbCommand(L"check", example);
    const std::size_t keep = command.find(L" /k ");
    ASSERT_NE(keep, std::wstring::npos) << narrow(command);
    command.replace(keep, 4, L" /c ");
    const ProgramRun verb = runProgram(command);
    const ProgramRun checker = installed(L"fielddef-check.exe", quoted(example));
    EXPECT_NE(checker.exitCode, 0u) << "the mistakes are found";
    EXPECT_EQ(verb.exitCode, checker.exitCode);
    EXPECT_EQ(verb.output, checker.output);
}

TEST(Release, DeploymentScriptFindsTheFolderInTheRegistry)
{
    // The user's guide's line for a deployment script, as a batch file.
    const std::filesystem::path script = std::filesystem::path(programPath(FIELDDEF_INSTALL_LOGS)) / "find-fielddef.cmd";
    {
        std::ofstream batch(script, std::ios::binary);
        batch << "@echo off\r\n"
                 "for /f \"tokens=2,*\" %%a in ('reg query HKLM\\Software\\fielddef /v InstallDir /reg:32 ^| find "
                 "\"InstallDir\"') do set FIELDDEF_DIR=%%b\r\n"
                 "echo [%FIELDDEF_DIR%]\r\n";
    }
    const ProgramRun run = runProgram(L"cmd.exe /c " + quoted(script.wstring()));
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(run.output, "[" + narrow(installDirectory.wstring()) + "\\]\n");
}

TEST(Release, RepairRestoresADeletedModule)
{
    const std::filesystem::path driver = installDirectory / L"fielddef.dll";
    const std::string original = filesBelow(installDirectory).at("fielddef.dll");
    // Wine's msiexec answers /fa PACKAGE with an error and repairs nothing
    // (see the deployers' guide): the repair by its properties is what works
    // on both.
    ASSERT_TRUE(std::filesystem::remove(driver));
    EXPECT_EQ(install(release, "repair", L"REINSTALL=ALL REINSTALLMODE=amus"), 0u)
        << "msiexec /i REINSTALL=ALL; its log: " << narrow(logOf("repair"));
    ASSERT_TRUE(std::filesystem::exists(driver));
    EXPECT_TRUE(filesBelow(installDirectory).at("fielddef.dll") == original);
    expectInstalledAt(release, "repaired");
}

TEST(Release, AnotherPackageOfTheInstalledVersionIsRefused)
{
    // The same version and product code in another package, as a second
    // packing of one build makes it: Windows Installer refuses it (1638)
    // rather than mix the two.
    // Wine, which does not compare package codes, takes it for a repair of
    // the same files instead; either way the one product stays as it was.
    const Package rebuilt{FIELDDEF_REBUILT_MSI, release.version, release.productVersion};
    const unsigned long exitCode = install(rebuilt, "rebuilt");
    EXPECT_TRUE(exitCode == anotherVersionInstalled || exitCode == 0)
        << "exit code " << exitCode << "; its log: " << narrow(logOf("rebuilt"));
    expectInstalledAt(release, "after the rebuilt package");
}

TEST(Release, AnotherBuildOfTheReleaseReplacesOnlyAnEarlierBuild)
{
    // A later build upgrades the installed one, as a later release does;
    // an earlier build is refused, with the reason in the log, and the
    // later one stays.
    const Package& later = FIELDDEF_OTHER_BUILD_IS_LATER ? otherBuild : release;
    const Package& earlier = FIELDDEF_OTHER_BUILD_IS_LATER ? release : otherBuild;
    if (FIELDDEF_OTHER_BUILD_IS_LATER) {
        ASSERT_EQ(install(later, "later-build"), 0u) << "its log: " << narrow(logOf("later-build"));
        expectInstalledAt(later, "the later build over the earlier");
    }
    EXPECT_EQ(install(earlier, "earlier-build"), installFailed) << "its log: " << narrow(logOf("earlier-build"));
    EXPECT_TRUE(logNamesTheNewerProduct("earlier-build"));
    expectInstalledAt(later, "after the refused earlier build");
}

TEST(Release, UpgradeWhileAHostHoldsTheDriverFinishesOnTheRestart)
{
    // The driver loaded as a host loads it: the upgrade puts every other
    // file in place, leaves the loaded one for the restart and says so
    // (3010), also when told not to restart.
    constexpr unsigned long restartNeeded = 3010;
    unsigned long exitCode = 0;
    {
        const HeldModule host(installDirectory / L"fielddef.dll");
        ASSERT_TRUE(host.loaded());
        exitCode = install(next, "upgrade", L"REBOOT=ReallySuppress");
    }
    EXPECT_EQ(exitCode, restartNeeded) << "msiexec /i; its log: " << narrow(logOf("upgrade"));
    EXPECT_EQ(fileVersion(installDirectory / L"fielddef_host.exe").value_or("(none)"), next.version);
    EXPECT_NE(fileVersion(installDirectory / L"fielddef.dll").value_or("(none)"), next.version)
        << "the loaded driver, replaced before the restart";

    const ProgramRun restart = runProgram(L"wineboot.exe --restart");
    ASSERT_EQ(restart.exitCode, 0u) << restart.output;
    expectInstalledAt(next, "upgraded, after the restart");
    EXPECT_EQ(namesOf(filesBelow(installDirectory)), namesOf(filesBelow(onThisMachine(FIELDDEF_RELEASE_ZIP_TREE))))
        << "no file left over from the replacement";
}

TEST(Release, LowerVersionIsRefusedAndLeavesTheInstalledOne)
{
    const Package previous{FIELDDEF_PREVIOUS_MSI, FIELDDEF_PREVIOUS_VERSION, ""};
    EXPECT_EQ(install(previous, "downgrade"), installFailed) << "msiexec /i; its log: " << narrow(logOf("downgrade"));
    EXPECT_TRUE(logNamesTheNewerProduct("downgrade"));
    expectInstalledAt(next, "after the refused downgrade");
}

TEST(Release, UninstallRemovesEveryFileFolderAndKey)
{
    const std::vector<std::wstring> products = relatedProducts(upgradeCode);
    ASSERT_EQ(products.size(), 1u);
    ASSERT_EQ(msiexec(L"/x", onThisMachine(next.msi), logOf("uninstall")), 0u)
        << "msiexec /x; its log: " << narrow(logOf("uninstall"));

    EXPECT_TRUE(relatedProducts(upgradeCode).empty());
    EXPECT_FALSE(std::filesystem::exists(installDirectory)) << narrow(installDirectory.wstring());
    EXPECT_FALSE(machineKeyExists(registrationKey));
    EXPECT_FALSE(machineKeyExists(uninstallKeys + products[0]));
    EXPECT_FALSE(std::filesystem::exists(toolShortcut())) << narrow(toolShortcut().wstring());
    EXPECT_FALSE(machineKeyExists(extensionKey));
    EXPECT_FALSE(machineKeyExists(classKey));
    EXPECT_EQ(cachedPackages(), packagesBefore) << "Windows Installer's cached packages";
}

TEST(Release, InstallForOneUserIsRefused)
{
    EXPECT_EQ(install(release, "per-user", L"ALLUSERS=\"\""), installFailed)
        << "its log: " << narrow(logOf("per-user"));
    EXPECT_TRUE(relatedProducts(upgradeCode).empty());
    EXPECT_FALSE(std::filesystem::exists(installDirectory));
}

TEST(Release, InstallIntoAnotherFolderIsUpgradedAndRemovedThere)
{
    installDirectory = std::filesystem::path(L"C:\\Shared Drivers\\field def");
    ASSERT_EQ(install(release, "install-elsewhere", L"INSTALLDIR=" + quoted(installDirectory.wstring())), 0u)
        << "msiexec /i INSTALLDIR=...; its log: " << narrow(logOf("install-elsewhere"));
    expectInstalledAt(release, "installed into another folder");
    EXPECT_FALSE(std::filesystem::exists(defaultDirectory()));

    ASSERT_EQ(install(next, "upgrade-elsewhere"), 0u) << "msiexec /i; its log: " << narrow(logOf("upgrade-elsewhere"));
    expectInstalledAt(next, "upgraded in the other folder");

    ASSERT_EQ(msiexec(L"/x", onThisMachine(next.msi), logOf("uninstall-elsewhere")), 0u)
        << "msiexec /x; its log: " << narrow(logOf("uninstall-elsewhere"));
    EXPECT_TRUE(relatedProducts(upgradeCode).empty());
    EXPECT_FALSE(std::filesystem::exists(installDirectory)) << narrow(installDirectory.wstring());
    EXPECT_FALSE(machineKeyExists(registrationKey));
    EXPECT_EQ(cachedPackages(), packagesBefore) << "Windows Installer's cached packages";
}

namespace {

// The product installed with the Start menu's shortcut and without the
// class of .ttx files.
void expectWithoutTheAssociation(const char* step)
{
    expectInstalledAt(release, step);
    EXPECT_TRUE(shortcutTarget(toolShortcut()).has_value()) << step << ": the Start menu's shortcut";
    EXPECT_FALSE(machineKeyExists(extensionKey)) << step;
    EXPECT_FALSE(machineKeyExists(classKey)) << step;
}

void uninstall(const Package& package, const char* step)
{
    ASSERT_EQ(msiexec(L"/x", onThisMachine(package.msi), logOf(step)), 0u) << "its log: " << narrow(logOf(step));
    EXPECT_TRUE(relatedProducts(upgradeCode).empty()) << step;
    EXPECT_FALSE(std::filesystem::exists(toolShortcut())) << step;
}

} // namespace

TEST(Release, DeployersCanLeaveTheAssociationOut)
{
    // The shortcut comes with the product, the class of .ttx files with a
    // feature of its own, which the command line leaves out of an install
    // (ADDLOCAL naming the product's feature alone) or takes from an
    // installed product (REMOVE naming it).
    installDirectory = defaultDirectory();
    ASSERT_EQ(install(release, "install-without-association", L"ADDLOCAL=fielddef"), 0u)
        << "its log: " << narrow(logOf("install-without-association"));
    expectWithoutTheAssociation("installed with ADDLOCAL=fielddef");
    // An upgrade keeps the features as they were (the package's Upgrade row
    // migrates them). Wine's installer migrates no feature state: there
    // the upgrade puts the association in.
    ASSERT_EQ(install(next, "upgrade-without-association"), 0u)
        << "its log: " << narrow(logOf("upgrade-without-association"));
    expectInstalledAt(next, "upgraded without the association");
    EXPECT_EQ(machineKeyExists(classKey), isWine()) << "the feature left out stays out on Windows";
    uninstall(next, "uninstall-without-association");

    ASSERT_EQ(install(release, "install-with-association"), 0u) << "its log: " << narrow(logOf("install-with-association"));
    ASSERT_TRUE(machineKeyExists(classKey));
    ASSERT_EQ(install(release, "remove-association", L"REMOVE=" + definitionFilesFeature), 0u)
        << "its log: " << narrow(logOf("remove-association"));
    expectWithoutTheAssociation("after REMOVE=DefinitionFiles");
    uninstall(release, "uninstall-after-removing-association");
}

TEST(Release, PackageCarriesAnAdministrativeInstall)
{
    // msiexec /a TARGETDIR=... unpacks the files on Windows. Wine's msiexec
    // has no administrative install (it answers 1626 and writes nothing),
    // so what is tested here is the package's half: the sequence that
    // copies the files and writes the unpacked package.
    const std::vector<std::vector<std::string>> actions{{"InstallValidate"}, {"InstallInitialize"},
                                                        {"InstallAdminPackage"}, {"InstallFiles"},
                                                        {"InstallFinalize"}};
    EXPECT_EQ(packageRows(onThisMachine(release.msi),
                          L"SELECT `Action` FROM `AdminExecuteSequence` WHERE `Sequence` >= 1400 ORDER BY `Sequence`"),
              actions);
}
