#include "fielddef_version.h"
#include "run_checker.h"
#include "support/test_data.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <sstream>

using fielddef::toolkit::fromUtf8;
using fielddef::checker::runChecker;

namespace {

struct CheckerRun {
    int status;
    std::u16string out;
    std::string errors;
};

// runChecker sets up the message catalog itself.
CheckerRun run(const std::vector<std::u16string>& arguments)
{
    std::ostringstream out;
    std::ostringstream errors;
    const int status = runChecker(arguments, out, errors);
    return {status, fromUtf8(out.str()), errors.str()};
}

std::u16string fixture(const std::string& name) { return fielddef::testing::testDataPathWide("tools/checker/fixtures/" + name); }

// JSON string contents for a path: backslashes doubled.
std::u16string jsonText(std::u16string text)
{
    // Each backslash found gets a second one before it, and the step of 2 passes both: in C:\a the
    // one at 2 is doubled and the search goes on at 4. A step of 1 would find the same backslash
    // again and never end. Nothing else is escaped, so the path must hold no quotes or control
    // characters.
    for (std::size_t at = 0; (at = text.find(u'\\', at)) != std::u16string::npos; at += 2)
        text.insert(at, 1, u'\\');
    return text;
}

} // namespace

TEST(RunChecker, ExitStatusIsTheWorstOfTheFiles)
{
    struct Case {
        const char* row;
        std::vector<std::u16string> arguments;
        int status;
    };
    // From best to worst: 0 for clean, 1 for dropped lines, 2 for a failing logon; 64 is a wrong
    // command line, even when a clean file is named. The failing file stands in the middle of its
    // row, so neither the first nor the last file's status would pass.
    const Case cases[] = {
        {"clean", {fixture("clean.ttx")}, 0},
        {"clean and dropped lines", {fixture("clean.ttx"), fixture("mistakes.ttx")}, 1},
        {"a failing logon among others", {fixture("mistakes.ttx"), fixture("missing.ttx"), fixture("clean.ttx")}, 2},
        {"JSON changes nothing", {u"--json", fixture("mistakes.ttx")}, 1},
        {"no file", {}, 64},
        {"unknown option", {u"--fast", fixture("clean.ttx")}, 64},
        {"help", {u"--help"}, 0},
        {"version", {u"--version"}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.arguments).status, c.status) << c.row;
}

TEST(RunChecker, UsageErrorsGoToTheErrorStream)
{
    const CheckerRun noFile = run({});
    EXPECT_TRUE(noFile.out.empty());
    EXPECT_NE(noFile.errors.find("usage: fielddef-check [--format FORMAT] [--quiet] [--fix | --diff] [--unsafe-fixes] FILE..."), std::string::npos);
    EXPECT_NE(run({u"--fast"}).errors.find("unknown option --fast"), std::string::npos);
}

TEST(RunChecker, VersionIsTheBuildsOneVersionAlone)
{
    const CheckerRun result = run({u"--version"});
    // The three texts join into one literal at compile time, so FIELDDEF_VERSION_TEXT must be a
    // string literal, not a variable.
    EXPECT_EQ(result.out, fromUtf8("fielddef-check " FIELDDEF_VERSION_TEXT "\n"));
    EXPECT_TRUE(result.errors.empty()) << result.errors;
}

TEST(RunChecker, TextReportShowsEveryLineAndTheVerdict)
{
    const CheckerRun result = run({fixture("mistakes.ttx")});
    for (const char16_t* part : {u"    1  DROPPED: no TAB on this line, but spaces [dropped-spaces-for-tabs]\n         the line: 'Qty long 7'\n",
                                 u"    4  DROPPED: 'integer' is not a type keyword [dropped-foreign-type]\n         the line: 'Count<TAB>integer<TAB>2'\n",
                                 u"   12  field  Kept: long (code 4), sample '1'\n",
                                 u"Summary: 1 field accepted, 14 lines dropped, 0 warnings\nLogon: accepted\n"})
        EXPECT_NE(result.out.find(part), std::u16string::npos) << fielddef::toolkit::toUtf8(part);

    const CheckerRun failing = run({fixture("missing.ttx")});
    EXPECT_NE(failing.out.find(u"Logon: fails with message 11: Could not open the field definition file '"),
              std::u16string::npos);
}

TEST(RunChecker, JsonDocument)
{
    const std::u16string path = fixture("clean.ttx");
    const CheckerRun result = run({u"--json", path});
    EXPECT_EQ(result.status, 0);
    // The path as given.
    const std::u16string expected =
        u"{\n"
        u"  \"files\": [\n"
        u"    {\n"
        u"      \"path\": \"" + jsonText(path) + u"\",\n"
        u"      \"lines\": [\n"
        u"        {\"line\": 1, \"kind\": \"field\", \"name\": \"Id\", \"type\": \"long\", \"typeText\": \"long\", "
        u"\"code\": 4, \"sample\": \"1\", \"findings\": []},\n"
        u"        {\"line\": 2, \"kind\": \"field\", \"name\": \"Name\", \"type\": \"string\", \"typeText\": \"string\", "
        u"\"code\": 11, \"length\": 20, \"byteLength\": 42, \"sample\": \"Smith\", \"findings\": []}\n"
        u"      ],\n"
        u"      \"findings\": [],\n"
        u"      \"summary\": {\"fields\": 2, \"dropped\": 0, \"errors\": 0, \"warnings\": 0, \"notes\": 0},\n"
        u"      \"logon\": {\"accepted\": true},\n"
        u"      \"exitStatus\": 0\n"
        u"    }\n"
        u"  ],\n"
        u"  \"exitStatus\": 0\n"
        u"}\n";
    EXPECT_EQ(result.out, expected);
}

TEST(RunChecker, JsonEscapesTabsQuotesAndNamesTheFailure)
{
    const CheckerRun dropped = run({u"--json", fixture("mistakes.ttx")});
    // Column 7 is where the type starts: Count takes 1 to 5 and the TAB 6. The text searched for
    // stops inside the hint, so what follows there is left open.
    EXPECT_NE(dropped.out.find(u"{\"line\": 4, \"kind\": \"dropped\", \"text\": \"Count\\tinteger\\t2\", "
                               u"\"findings\": [{\"id\": \"dropped-foreign-type\", \"severity\": \"error\", "
                               u"\"line\": 4, \"column\": 7, \"message\": \"'integer' is not a type keyword\", "
                               u"\"hint\": \"for 'integer' write 'long': Count<TAB>long<TAB>2; "),
              std::u16string::npos);

    const CheckerRun failing = run({u"--json", fixture("missing.ttx")});
    EXPECT_EQ(failing.status, 2);
    EXPECT_NE(failing.out.find(u"\"logon\": {\"accepted\": false, \"message\": 11, \"text\": \"Could not open"),
              std::u16string::npos);
}
