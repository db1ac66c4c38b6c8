// The "Create File..." button through DbHandleUIPropertyRequest, with real
// tool modules built by the test tree.
#include "foundation/status.h"
#include "host/definition_tool_fixture.h"
#include "host/host_records.h"
#include "support/environment.h"
#include "support/program_directory.h"

#include <windows.h>

#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Gives the directory without a trailing separator, because titleGivenTo and the module lookups
// below append "\pmddt32.dll" themselves.
std::u16string toolDirectory(const char16_t* name) { return programDirectory() + u"\\tool\\" + name; }

using DefinitionTool = DefinitionToolTest;

} // namespace

// Walks the whole answer: one entry named after the property to change, carrying two
// sub-properties, the kind of update first and the new path second. The other tests rely on this
// order when they read the path from entries[1].
TEST_F(DefinitionTool, TheNewPathBecomesAnUpdateOfTheDataFileProperty)
{
    initialize(toolDirectory(u"first"));
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\Reports\\new.ttx");
    HostCollection* answer = nullptr;
    ASSERT_EQ(request(&answer), DbStatusOk);
    // GetModuleHandleW finds only modules already loaded, so a title here also proves that the
    // driver loaded the tool from this very directory.
    EXPECT_EQ(titleGivenTo(toolDirectory(u"first")), "Database Definition Tool");
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->count, 1u);
    const HostProperty* entry = answer->entries[0];
    EXPECT_EQ(std::u16string(entry->name), u"Field Definition File");
    EXPECT_EQ(entry->displayName, nullptr);
    EXPECT_EQ(entry->valueType, 255);
    ASSERT_NE(entry->subProperties, nullptr);
    ASSERT_EQ(entry->subProperties->count, 2u);
    const HostProperty* type = entry->subProperties->entries[0];
    const HostProperty* value = entry->subProperties->entries[1];
    EXPECT_EQ(std::u16string(type->name), u"PropInfo_UpdateMessageType");
    EXPECT_EQ(type->valueType, 5);
    // The two fives are separate facts: the type code 5 above says that the payload is a 32-bit
    // unsigned number, and that number happens to be 5 as well.
    EXPECT_EQ(*static_cast<const std::uint32_t*>(type->value->payload), 5u);
    EXPECT_EQ(std::u16string(value->name), u"PropInfo_UpdateToValue");
    EXPECT_EQ(value->valueType, 11);
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(value->value->payload)), u"C:\\Reports\\new.ttx");
    // The answer belongs to the host once handed over, but only the driver can free it, and it
    // must do so before the driver is terminated.
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    EXPECT_TRUE(boxes().empty());
    terminate();
}

TEST_F(DefinitionTool, AnAnswerShortOfMemoryIsReportedNotHalfGiven)
{
    // An answer without its update would drop the file the user just made.
    initialize(toolDirectory(u"first"));
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\Reports\\new.ttx");
    // Each round lets one more allocation succeed than the last. If a request needed 7
    // allocations, the rounds with 0 to 6 would have to report lack of memory and the round with 7
    // would give the answer and leave the loop.
    for (long successes = 0;; ++successes) {
        HostCollection* answer = nullptr;
        driver.failAllocationsAfter(successes);
        const std::uint32_t status = request(&answer);
        // Lifted before the status is looked at, so that freeing the answer and terminating run
        // without planned failures.
        driver.clearPlannedFailures();
        if (status == DbStatusOk) {
            ASSERT_NE(answer, nullptr);
            ASSERT_EQ(answer->count, 1u);
            ASSERT_NE(answer->entries[0]->subProperties, nullptr);
            EXPECT_EQ(answer->entries[0]->subProperties->count, 2u);
            EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
            break;
        }
        EXPECT_EQ(status, DbStatusOutOfMemory) << successes << " allocations allowed";
        // The pointer starts null in each round, so an answer handed over half built would show
        // here.
        EXPECT_EQ(answer, nullptr);
        // Ends the loop if the request keeps failing however many allocations are allowed.
        ASSERT_LT(successes, 1000) << "the answer never came";
    }
    terminate();
}

TEST_F(DefinitionTool, DirectoriesAreTriedInOrder)
{
    // The first directory has no tool, the second has one, the third another.
    initialize(u";;" + toolDirectory(u"empty") + u";" + toolDirectory(u"second") + u"/;" + toolDirectory(u"first"));
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\x.ttx");
    HostCollection* answer = nullptr;
    ASSERT_EQ(request(&answer), DbStatusOk);
    EXPECT_EQ(titleGivenTo(toolDirectory(u"second")), "Database Definition Tool");
    // A null handle shows that the search stopped at the first directory with a tool.
    // GetModuleHandleW sees every module in the process, so this holds only while nothing else has
    // loaded the tool from there.
    EXPECT_EQ(GetModuleHandleW(reinterpret_cast<const wchar_t*>((toolDirectory(u"first") + u"\\pmddt32.dll").c_str())),
              nullptr);
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    terminate();
}

TEST_F(DefinitionTool, SearchPathThroughAnEnvironmentReference)
{
    const std::u16string home = programDirectory();
    setEnvironment("FIELDDEF_TOOL_HOME", std::string(home.begin(), home.end()));
    initialize(u"%FIELDDEF_TOOL_HOME%\\tool\\first");
    expectAnswer();
    unsetEnvironment("FIELDDEF_TOOL_HOME");
    terminate();
}

TEST_F(DefinitionTool, EmptySearchPathFindsTheToolBesideTheApplication)
{
    initialize(u""); // the test program is the application, the driver beside it
    expectAnswer();
    EXPECT_EQ(titleGivenTo(programDirectory()), "Database Definition Tool");
    terminate();
}

TEST_F(DefinitionTool, TheHostsDllDirectoryComesAfterTheApplications)
{
    const std::u16string dllDirectory = toolDirectory(u"second");
    ASSERT_TRUE(SetDllDirectoryW(reinterpret_cast<const wchar_t*>(dllDirectory.c_str())));
    initialize(u"");
    expectAnswer();
    SetDllDirectoryW(nullptr);
    EXPECT_EQ(titleGivenTo(programDirectory()), "Database Definition Tool");
    EXPECT_EQ(titleGivenTo(dllDirectory), "(tool not loaded from there)");
    terminate();
}

TEST_F(DefinitionTool, NoFileMadeMeansNoAnswer)
{
    for (const char* result : {"", "*unset*"}) {
        SCOPED_TRACE(result);
        initialize(toolDirectory(u"first"));
        if (std::string(result) == "*unset*")
            unsetEnvironment("FIELDDEF_TOOL_RESULT");
        // A non-null start value tells an answer left alone from one cleared to null. It is only
        // compared, never followed or freed.
        HostCollection* answer = reinterpret_cast<HostCollection*>(0x1);
        EXPECT_EQ(request(&answer), DbStatusOk);
        EXPECT_EQ(answer, reinterpret_cast<HostCollection*>(0x1)) << "the answer must be left untouched";
        terminate();
    }
}

TEST_F(DefinitionTool, AnUnterminatedResultIsReadWithinItsBuffer)
{
    initialize(toolDirectory(u"first"));
    setEnvironment("FIELDDEF_TOOL_RESULT", "*unterminated*");
    HostCollection* answer = nullptr;
    ASSERT_EQ(request(&answer), DbStatusOk);
    ASSERT_NE(answer, nullptr);
    const HostProperty* value = answer->entries[0]->subProperties->entries[1];
    // The u16string stops at the terminator in the driver's own copy, so exactly 260 units means
    // that the driver neither read past the tool's text nor cut it short.
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(value->value->payload)), std::u16string(260, u'x'));
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    terminate();
}

TEST_F(DefinitionTool, AMissingToolIsReportedToTheUser)
{
    for (const char16_t* directory : {u"empty", u"no_entry"}) {
        SCOPED_TRACE(std::string(directory, directory + std::char_traits<char16_t>::length(directory)));
        // A non-empty search path never falls back to the system's order,
        // though the tool lies beside the test program.
        initialize(toolDirectory(directory));
        ASSERT_NO_FATAL_FAILURE(expectUnableToLoad());
        const auto shown = boxes();
        EXPECT_EQ(shown[0].caption, u"Database Definition Tool");
        EXPECT_EQ(shown[0].style, 0x30u);
        EXPECT_EQ(shown[0].owner, GetActiveWindow()) << "owned by the active window";
        terminate();
    }
}

TEST_F(DefinitionTool, TheHostsErrorModesAreLeftAlone)
{
    // The quiet load changes the mode of its own thread only: a process
    // mode the host sets on another thread meanwhile is not undone when
    // the driver puts back what it found.
    constexpr UINT hostProcessMode = SEM_NOGPFAULTERRORBOX;
    constexpr UINT hostThreadMode = 0;
    constexpr UINT quietMode = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
    const UINT processModeBefore = SetErrorMode(hostProcessMode);
    DWORD threadModeBefore = 0;
    ASSERT_TRUE(SetThreadErrorMode(hostThreadMode, &threadModeBefore));

    initialize(toolDirectory(u"error_modes"));
    setEnvironment("FIELDDEF_TOOL_RESULT", "C:\\x.ttx");
    HostCollection* answer = nullptr;
    EXPECT_EQ(request(&answer), DbStatusOk);
    const UINT processModeAfter = GetErrorMode();
    const UINT threadModeAfter = GetThreadErrorMode();
    SetErrorMode(processModeBefore);
    SetThreadErrorMode(threadModeBefore, nullptr);

    using ModeAtLoad = UINT(WINAPI*)();
    const auto processModeAtLoad =
        reinterpret_cast<ModeAtLoad>(toolEntryPoint(toolDirectory(u"error_modes"), "ToolProcessErrorModeAtLoad"));
    const auto threadModeAtLoad =
        reinterpret_cast<ModeAtLoad>(toolEntryPoint(toolDirectory(u"error_modes"), "ToolThreadErrorModeAtLoad"));
    ASSERT_NE(processModeAtLoad, nullptr) << "the tool was not loaded";
    ASSERT_NE(threadModeAtLoad, nullptr);
    EXPECT_EQ(processModeAtLoad(), hostProcessMode) << "the process's mode was changed for the load";
    EXPECT_EQ(threadModeAtLoad(), quietMode) << "the load was not quiet";
    EXPECT_EQ(processModeAfter, hostProcessMode);
    EXPECT_EQ(threadModeAfter, hostThreadMode) << "the thread's own mode was not put back";
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    terminate();
}

TEST_F(DefinitionTool, BeforeInitialisationNothingIsShown)
{
    HostCollection* answer = reinterpret_cast<HostCollection*>(0x1);
    driver.resetUserInterfaceRecord();
    EXPECT_EQ(request(&answer), DbStatusOk); // whatever the search path, no message text exists yet
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DefinitionTool, ANullAnswerPlaceIsRefusedBeforeTheToolStarts)
{
    // Started first, the tool let the user make a file whose path was then lost.
    const struct {
        const char* row;
        const char16_t* directory;
        const char* result; // null: the tool makes no file
    } cases[] = {
        {"a tool that makes a file", u"first", "C:\\Reports\\lost.ttx"},
        {"a tool that makes none", u"first", nullptr},
        {"no tool to start", u"empty", nullptr},
    };
    for (const auto& c : cases) {
        initialize(toolDirectory(c.directory));
        if (c.result)
            setEnvironment("FIELDDEF_TOOL_RESULT", c.result);
        else
            unsetEnvironment("FIELDDEF_TOOL_RESULT");
        driver.resetUserInterfaceRecord();
        // Taken after initialisation, so that modules loaded by DbInitialize are not mistaken for
        // a search for the tool.
        const long loadsBefore = driver.callsMade(platform::FallibleCall::ModuleLoad);
        // The place for the answer is itself null here, unlike a valid place that holds a null
        // pointer.
        EXPECT_EQ(request(nullptr), DbStatusInvalidArgument) << c.row;
        EXPECT_EQ(driver.callsMade(platform::FallibleCall::ModuleLoad), loadsBefore)
            << c.row << ": a tool was looked for";
        // This matters most for the empty directory, where a search would have ended in the
        // "Unable to load" box.
        EXPECT_TRUE(boxes().empty()) << c.row;
        terminate();
    }
}

TEST_F(DefinitionTool, ASearchPathThatMultipliesItselfNamesNoDirectory)
{
    // Each pass triples the text: expanded in full this took minutes.
    setEnvironment("FIELDDEF_THRICE", "%FIELDDEF_THRICE%%FIELDDEF_THRICE%%FIELDDEF_THRICE%");
    initialize(u"%FIELDDEF_THRICE%");
    expectUnableToLoad();
    unsetEnvironment("FIELDDEF_THRICE");
    terminate();
}

TEST_F(DefinitionTool, OtherRequestCodesAreRefused)
{
    initialize(toolDirectory(u"first"));
    HostCollection* answer = reinterpret_cast<HostCollection*>(0x1);
    // Covers both neighbours of the accepted code 1 and the largest value. One answer pointer
    // serves all rounds because no refusal may write to it.
    for (std::uint32_t code : {0u, 2u, 0xffffffffu})
        EXPECT_EQ(request(&answer, code), DbStatusInvalidArgument) << code;
    EXPECT_EQ(answer, reinterpret_cast<HostCollection*>(0x1));
    terminate();
}

TEST_F(DefinitionTool, ModeTwoHidesTheButton)
{
    for (const std::int32_t mode : {2, 0}) {
        initialize(u"", mode);
        HostCollection empty;
        HostLogonInfo current;
        current.properties = &empty;
        HostLogonInfo* dialog = nullptr;
        ASSERT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, &current, nullptr, u"en", &dialog, nullptr), DbStatusOk);
        // The inputs lie two levels below the second top entry: that page's second sub-property
        // holds them as its own collection.
        const HostCollection* inputs = dialog->properties->entries[1]->subProperties->entries[1]->subProperties;
        // Mode 0 runs as the counterpart: the same path must show two inputs there, so the single
        // one in mode 2 is really a button left out.
        EXPECT_EQ(inputs->count, mode == 2 ? 1u : 2u) << "mode " << mode;
        EXPECT_EQ(driver.call("DbFreeLogonInfo", dialog), DbStatusOk);
        terminate();
    }
}
