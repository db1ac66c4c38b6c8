// With an empty search path the driver looks for the definition tool in the
// process and then in the system's places, each by its full path. This
// program lies in a directory of its own with its own copy of the
// instrumented driver and no tool beside either, so that the only tools
// within reach are those its tests place: one planted in the current
// directory, one beside another copy of the driver (in beside_driver, below
// the program's directory), one the host loads itself (loaded_by_host), one
// in the host's DLL directory (dll_directory). A tool once loaded stays in
// the process and serves every later request of an empty search path, so
// each test needs a process of its own, as CTest runs them.
#include "host/definition_tool_fixture.h"
#include "support/current_directory.h"
#include "support/program_directory.h"
#include "support/scratch_directory.h"

#include <windows.h>

#include <initializer_list>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

std::u16string besideDriver() { return programDirectory() + u"\\beside_driver"; }
std::u16string loadedByHost() { return programDirectory() + u"\\loaded_by_host"; }
std::u16string dllDirectory() { return programDirectory() + u"\\dll_directory"; }

const wchar_t* wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// Another test's tool, still loaded, would answer in place of this test's.
void expectNoToolLoadedYet()
{
    ASSERT_EQ(GetModuleHandleW(L"pmddt32.dll"), nullptr) << "a tool is loaded already: run each test alone";
}

class ToolSearch : public DefinitionToolTest {
protected:
    // No tool within reach, and none of the `planted` ones ran inside the host.
    void expectNothingPlantedLoaded(std::initializer_list<std::u16string> planted)
    {
        expectUnableToLoad();
        for (const std::u16string& module : planted)
            EXPECT_EQ(GetModuleHandleW(wide(module)), nullptr) << "the planted module ran inside the host";
    }
};

class ToolBesideTheDriver : public DefinitionToolTest {
protected:
    ToolBesideTheDriver() : DefinitionToolTest((besideDriver() + u"\\fielddef.dll").c_str()) {}
};

} // namespace

TEST_F(ToolSearch, AToolPlantedInTheCurrentDirectoryIsNotLoaded)
{
    // As when a report is opened from a download folder: that folder is
    // current, and anyone could have left a pmddt32.dll in it.
    ASSERT_NO_FATAL_FAILURE(expectNoToolLoadedYet());
    ScratchDirectory scratch;
    const std::u16string planted = scratch.copy(u"pmddt32.dll", besideDriver() + u"\\pmddt32.dll");
    const CurrentDirectory current(scratch.path());
    initialize(u"");
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\Planted\\made.ttx");
    expectNothingPlantedLoaded({planted});
    terminate();
}

TEST_F(ToolSearch, SearchPathEntriesThatLeanOnTheCurrentDirectoryAreSkipped)
{
    // Each entry names a place only together with the current directory or
    // drive, so each would load the tool planted there.
    ScratchDirectory scratch;
    const std::u16string tool = besideDriver() + u"\\pmddt32.dll";
    const std::u16string planted = scratch.copy(u"pmddt32.dll", tool);
    const std::u16string plantedBelow = scratch.copy(u"sub\\pmddt32.dll", tool);
    const CurrentDirectory current(scratch.path());
    const std::u16string onTheCurrentDrive = scratch.path().substr(2); // the drive letter and colon cut off
    const std::u16string driveRelative = scratch.path().substr(0, 2) + u"sub";
    unsetEnvironment("FIELDDEF_UNSET");
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\Planted\\made.ttx");
    const std::u16string searchPaths[] = {
        u".", u"sub", u".\\sub", u"..\\" + scratch.path().substr(scratch.path().find_last_of(u'\\') + 1),
        onTheCurrentDrive, driveRelative,
        u"%FIELDDEF_UNSET%sub", // an unset variable leaves a relative rest
        u"%FIELDDEF_UNSET%" + onTheCurrentDrive,
    };
    for (const std::u16string& searchPath : searchPaths) {
        SCOPED_TRACE(std::string(searchPath.begin(), searchPath.end()));
        initialize(searchPath);
        expectNothingPlantedLoaded({planted, plantedBelow});
        terminate();
    }
}

TEST_F(ToolSearch, AToolTheHostLoadedIsUsedAndKeptLoaded)
{
    ASSERT_NO_FATAL_FAILURE(expectNoToolLoadedYet());
    const std::u16string path = loadedByHost() + u"\\pmddt32.dll";
    HMODULE hostsOwn = LoadLibraryW(wide(path));
    ASSERT_NE(hostsOwn, nullptr);
    initialize(u"");
    expectAnswer();
    EXPECT_EQ(titleGivenTo(loadedByHost()), "Database Definition Tool");
    // The driver holds a reference of its own: a host that lets go of its
    // module cannot pull the tool from under a running OpenForm.
    FreeLibrary(hostsOwn);
    EXPECT_NE(GetModuleHandleW(wide(path)), nullptr) << "the tool went with the host's reference";
    terminate();
}

TEST_F(ToolSearch, TheHostsDllDirectoryIsSearched)
{
    ASSERT_NO_FATAL_FAILURE(expectNoToolLoadedYet());
    ASSERT_TRUE(SetDllDirectoryW(wide(dllDirectory())));
    initialize(u"");
    expectAnswer();
    SetDllDirectoryW(nullptr);
    EXPECT_EQ(titleGivenTo(dllDirectory()), "Database Definition Tool");
    terminate();
}

TEST_F(ToolBesideTheDriver, IsFoundWithAnEmptySearchPath)
{
    initialize(u"");
    expectAnswer();
    EXPECT_EQ(titleGivenTo(besideDriver()), "Database Definition Tool");
    terminate();
}
