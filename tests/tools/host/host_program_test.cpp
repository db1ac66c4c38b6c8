// fielddef_host.exe as a user runs it: beside the built driver and its
// language packs, on the bundled example and on a file that is missing.
#include "fielddef_version.h"
#include "support/current_directory.h"
#include "support/program_run.h"
#include "support/scratch_directory.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace fielddef::testing;

namespace {

// Widening is char by char, one wchar_t for each byte, which is right for ASCII only. A path with
// other characters in it would reach the command line garbled.
std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Only the program path is quoted here. The arguments are appended as they stand, so a caller
// quotes its own file names, as example() and missingFile() do.
ProgramRun host(const std::wstring& arguments)
{
    return runProgram(quoted(wide(programPath(FIELDDEF_HOST_PROGRAM))) + L" " + arguments);
}

std::wstring wide(const std::u16string& path) { return std::wstring(path.begin(), path.end()); }
std::string ascii(const std::u16string& path) { return std::string(path.begin(), path.end()); }

// Both helpers return a name already in quotes, so that a source directory with a space in its
// path stays one argument.
std::wstring example() { return quoted(wide(testDataPath("../examples/orders.ttx"))); }
std::wstring missingFile() { return quoted(wide(testDataPath("host/fixtures/no-such-file.ttx"))); }

// Every key of a JSON document, in order.
std::vector<std::string> keysOf(const std::string& json)
{
    std::vector<std::string> keys;
    // A key is a quoted text with a colon directly after its closing quote. For {"name":
    // "Customer", "type": "string"} this finds name and type but not Customer, which a comma
    // follows.
    const std::regex key("\"([^\"]*)\":");
    // Element 1 of a match is the text between the quotes; element 0 would carry the quotes and
    // the colon too.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    return keys;
}

} // namespace

TEST(HostProgram, ShowsTheExampleInTheLanguageGiven)
{
    // The language is joined to the file name without a separator, so each option text that is not
    // empty must end in a space. The parts are fragments of the output, looked for one by one;
    // their order is not checked.
    struct Case {
        const char* row;
        std::wstring language;
        std::vector<std::string> parts;
    };
    // The spaces in the parts count: the labels of the inputs are padded to the longest one plus
    // two. In English that is 21 + 2 = 23 columns, in German 20 + 2 = 22, so a translated label
    // moves the column that follows it.
    const Case cases[] = {
        {"English by default", L"",
         {"  Database type  Field Definitions Only\n",
          "  Field Definition File  control 7, filter Field Definition Files|*.ttx|All Files|*.*|\n",
          "  Create File...         control 11, request 1\n", "  2  Customer   string   82\n",
          "  Customer   Vins et alcools Chevalier\n"}},
        {"German pack", L"--language de ",
         {"  Database type  Nur Felddefinitionen\n",
          "  Page                  Verbindung - Bitte geben Sie die Verbindungsinformationen ein...\n",
          "  Felddefinitionsdatei  control 7, filter Felddefinitionsdateien|*.ttx|Alle Dateien|*.*|\n",
          "  Datei erstellen...    control 11, request 1\n", "  2  Customer   string   82\n"}},
        {"French pack", L"--language fr ", {"  Database type  Définitions de champs uniquement\n"}},
        {"no pack: the built-in texts", L"--language sv ", {"  Database type  Field Definitions Only\n"}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = host(c.language + example());
        EXPECT_EQ(run.exitCode, 0u) << c.row << "\n" << run.output;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.output.find(part), std::string::npos) << c.row << ": no '" << part << "' in\n" << run.output;
    }
}

// A program that reads the JSON finds its way by the keys, so the language may change labels and
// messages but neither a key nor the order of the keys.
TEST(HostProgram, JsonKeysStayTheSameInEveryLanguage)
{
    const ProgramRun english = host(L"--json " + example());
    const ProgramRun german = host(L"--json --language de " + example());
    // Both runs must succeed before the keys are compared: two failed runs could also have equal
    // keys, and the comparison would then prove nothing.
    ASSERT_EQ(english.exitCode, 0u) << english.output;
    ASSERT_EQ(german.exitCode, 0u) << german.output;
    EXPECT_EQ(keysOf(english.output), keysOf(german.output)) << english.output << "\n" << german.output;
    // In the German output the label and the filter are translated while name keeps its English
    // text, so an input can be found by its name in any language. Type names such as string and
    // long stay English as well.
    for (const char* part :
         {"\"inputs\": [{\"name\": \"Field Definition File\", \"label\": \"Felddefinitionsdatei\", \"control\": 7, "
          "\"filter\": \"Felddefinitionsdateien|*.ttx|Alle Dateien|*.*|\"}, "
          "{\"name\": \"Create File...\", \"label\": \"Datei erstellen...\", \"control\": 11, \"request\": 1}]",
          "\"logon\": {\"accepted\": true, \"status\": 0}",
          "{\"position\": 2, \"name\": \"Customer\", \"type\": \"string\", \"typeCode\": 11, \"lengthBytes\": 82}",
          "{\"position\": 1, \"name\": \"OrderId\", \"type\": \"long\", \"typeCode\": 4}",
          "{\"field\": \"Customer\", \"value\": \"Vins et alcools Chevalier\"}"})
        EXPECT_NE(german.output.find(part), std::string::npos) << "no '" << part << "' in\n" << german.output;
}

TEST(HostProgram, FailedLogonShowsTheMessageAndExitsOne)
{
    struct Case {
        const char* row;
        std::wstring options;
        std::string part;
    };
    // Each part stops at the quote before the file's path, because the path depends on where the
    // tests are kept.
    const Case cases[] = {
        {"text", L"", "Logon failed\n  Status   202\n  Message  Could not open the field definition file '"},
        {"JSON, German", L"--json --language de ",
         "\"logon\": {\"accepted\": false, \"status\": 202, \"message\": \"Die Felddefinitionsdatei '"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = host(c.options + missingFile());
        // A failed logon gives 1 and a wrong command line gives 2, so a calling script can tell
        // the two apart.
        EXPECT_EQ(run.exitCode, 1u) << c.row << "\n" << run.output;
        EXPECT_NE(run.output.find(c.part), std::string::npos) << c.row << ": no '" << c.part << "' in\n" << run.output;
    }
}

TEST(HostProgram, LoadsTheDriverByItsFullPath)
{
    // The program alone in a directory, run from another that holds a
    // driver: the system's search would take that one.
    fielddef::testing::ScratchDirectory scratch;
    const std::u16string program = scratch.copy(u"alone\\fielddef_host.exe", widen(programPath(FIELDDEF_HOST_PROGRAM)));
    const std::u16string builtDriver = widen(programPath(FIELDDEF_DRIVER));
    scratch.copy(u"current\\fielddef.dll", builtDriver);
    const fielddef::testing::CurrentDirectory current(scratch.pathOf(u"current"));
    const std::string databaseType = "  Database type  Field Definitions Only\n";
    const struct {
        const char* row;
        std::wstring options;
        unsigned long exitCode;
        std::string part;
    } cases[] = {
        {"beside the program: none there", L"", 2u,
         "the driver '" + ascii(scratch.pathOf(u"alone\\fielddef.dll")) + "' could not be loaded (error "},
        {"the driver given", L"--driver " + quoted(wide(builtDriver)) + L" ", 0u, databaseType},
        {"a relative path given is the current directory's", L"--driver fielddef.dll ", 0u, databaseType},
        {"a driver given that is not there", L"--driver ..\\none.dll ", 2u,
         "the driver '" + ascii(scratch.pathOf(u"none.dll")) + "' could not be loaded (error "},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runProgram(quoted(wide(program)) + L" " + c.options + example());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.row << "\n" << run.output;
        EXPECT_NE(run.output.find(c.part), std::string::npos) << c.row << ": no '" << c.part << "' in\n" << run.output;
    }
}

TEST(HostProgram, VersionAndUsage)
{
    const ProgramRun version = host(L"--version");
    EXPECT_EQ(version.exitCode, 0u);
    EXPECT_EQ(version.output, "fielddef_host " FIELDDEF_VERSION_TEXT "\n");

    for (const wchar_t* arguments : {L"", L"--fast x.ttx", L"--language", L"--driver", L"a.ttx b.ttx"}) {
        const ProgramRun run = host(arguments);
        EXPECT_EQ(run.exitCode, 2u) << "arguments '" << std::string(arguments, arguments + wcslen(arguments)) << "'";
        EXPECT_NE(run.output.find("usage: fielddef_host [--json] [--language CODE] [--driver PATH] FILE\n"),
                  std::string::npos)
            << run.output;
    }
}
