// Every output format on the bundled file of mistakes: each line of the
// machine-read forms in the shape its reader parses, with the findings the
// text shows.
#include "rules.h"
#include "checker_run.h"
#include "file_check.h"
#include "report.h"
#include "messages/message_catalog.h"
#include "platform/module.h"
#include "support/scratch_directory.h"
#include "support/test_data.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>


namespace {

using fielddef::testing::CheckerRun;

CheckerRun run(const std::vector<std::u16string>& arguments) { return fielddef::testing::runCheck(arguments); }

// Splits at each line feed without keeping it. A line feed at the very end adds no empty last
// line, while a carriage return would stay in its line, where a dot in the shapes below does not
// match it.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The path as the tests give it, and as it appears in a regular expression.
const std::string mistakes = fielddef::testing::testDataPath("../examples/mistakes.ttx");

// A workflow command's property escapes ":" (a drive letter's) and ",".
const std::string githubPath = std::regex_replace(std::regex_replace(mistakes, std::regex(":"), "%3A"), std::regex(","), "%2C");

// Puts a backslash before each character with a meaning in a regular expression, $& in the
// replacement being the character matched: ../a.ttx becomes \.\./a\.ttx. Without it the dots of
// the path would match other characters too, and the backslashes of a Windows path would be read
// as escapes.
std::string escaped(const std::string& text) { return std::regex_replace(text, std::regex(R"([.\\^$|()\[\]{}*+?])"), R"(\$&)"); }

} // namespace

// Runs the checker once for each format on the same file and judges the output three ways: the
// shape of each line, certain lines that must appear, and text that must not. The same kind of
// hint is printed differently: gcc gives it a note line, msbuild appends it to the message, github
// puts it after an encoded line break, and json has a field for it.
TEST(ReportFormats, EachFormatOnTheBundledMistakes)
{
    struct Case {
        const char* format;
        // Matched against the whole line, not a part of it. The text, json and sarif rows have .*
        // here, so their content is judged by the expected lines alone.
        std::string everyLine;                 // the shape each line has
        std::vector<std::string> expected;     // lines that must be there, exactly
        std::vector<std::string> notExpected;  // parts that must not be anywhere
    };
    const std::string path = escaped(mistakes);
    const Case cases[] = {
        {"gcc",
         path + R"(:\d+:\d+: (error|warning|note): .+)",
         {mistakes + ":2:12: error: 'integer' is not a type keyword [dropped-foreign-type]",
          mistakes + ":7:13: warning: the sample '31.01.2024' is not a date (write it as YYYY-MM-DD, like 2024-01-31) "
                     "[sample-not-date]",
          mistakes + ":13:15: note: separate the columns with TABs: Total<TAB>currency<TAB>12.50"},
         {}},
        {"msbuild",
         path + R"(\(\d+,\d+\): (error|warning) [a-z0-9-]+: .+)",
         {mistakes + "(4,5): error dropped-spaces-for-tabs: no TAB on this line, but spaces; hint: the columns must be "
                     "separated by TAB characters, not spaces: City<TAB>string<TAB>30<TAB>Berlin",
          mistakes + "(9,1): warning duplicate-name: the name 'Name' is already used on line 8; binding by name finds "
                     "only that first field"},
         {"note"}},
        {"github",
         "::(error|warning|notice) file=" + escaped(githubPath) + R"(,line=\d+,col=\d+,title=fielddef-check [a-z0-9-]+::[^\r]+)",
         {"::warning file=" + githubPath +
          ",line=12,col=28,title=fielddef-check comment-cuts-text::';' starts a comment, so '; then email' is not part "
          "of the field: the sample is 'Call first'%0Ahint: a field's text cannot hold ';': write ',' or ' - ' instead"},
         {}},
        {"text",
         ".*",
         {"   11  field  Code: char (code 0, written 'char(10)'), sample 'ABC'",
          "         warning: the type 'char(10)' is not a type keyword; the driver read it as 'char', a 1-byte whole "
          "number, not a character [type-prefix-match]",
          "Summary: 7 fields accepted, 6 lines dropped, 5 warnings"},
         {}},
        {"json",
         ".*",
         {R"j(        {"line": 13, "kind": "field", "name": "Total", "type": "currency", "typeText": "currency 12.50", )j"
          R"j("code": 7, "sample": "", "findings": [{"id": "space-for-tab", "severity": "warning", "line": 13, )j"
          R"j("column": 15, "message": "a space, not a TAB, follows the type 'currency', so '12.50' was read as part )j"
          R"j(of the type and ignored; the field has no sample", "hint": "separate the columns with TABs: )j"
          R"j(Total<TAB>currency<TAB>12.50"}]},)j"},
         {}},
        {"sarif",
         ".*",
         {R"j(        {"ruleId": "sample-not-date", "ruleIndex": 30, "level": "warning", "message": {"text": "the )j"
          R"j(sample '31.01.2024' is not a date (write it as YYYY-MM-DD, like 2024-01-31)"}, "locations": )j"
          R"j([{"physicalLocation": {"artifactLocation": {"uri": ")j"},
         {}},
    };
    for (const Case& c : cases) {
        const CheckerRun result = run({u"--format", fielddef::testing::widen(c.format), fielddef::testing::widen(mistakes)});
        // The file has dropped lines but its logon does not fail, so the status is 1 whatever the
        // format.
        EXPECT_EQ(result.status, 1) << c.format;
        const std::vector<std::string> lines = linesOf(result.out);
        // With no lines the shape loop would check nothing. ASSERT leaves the whole test, so the
        // formats after this one would not run either.
        ASSERT_FALSE(lines.empty()) << c.format;
        const std::regex shape(c.everyLine);
        for (const std::string& line : lines)
            EXPECT_TRUE(std::regex_match(line, shape)) << c.format << ": " << line;
        for (const std::string& line : c.expected) {
            // A printed line only has to begin with the expected text. The sarif entry relies on
            // this: it stops at the opening quote of the uri, before the path.
            const bool found = std::any_of(lines.begin(), lines.end(), [&line](const std::string& printed) {
                return printed.starts_with(line);
            });
            EXPECT_TRUE(found) << c.format << ": no line " << line;
        }
        for (const std::string& part : c.notExpected)
            EXPECT_EQ(result.out.find(part), std::string::npos) << c.format << ": " << part;
    }
}

TEST(ReportFormats, QuietShowsOnlyProblems)
{
    struct Case {
        const char* row;
        std::vector<std::u16string> arguments;
        std::string output; // exactly
    };
    const std::u16string clean = fielddef::testing::testDataPathWide("tools/checker/fixtures/clean.ttx");
    const std::u16string exports = fielddef::testing::testDataPathWide("tools/checker/fixtures/comma_export.csv");
    const std::string exportsPath = fielddef::testing::testDataPath("tools/checker/fixtures/comma_export.csv");
    const Case cases[] = {
        {"a clean file says nothing", {u"--quiet", clean}, ""},
        {"gcc without notes", {u"--quiet", u"--format=gcc", clean}, ""},
        {"the note of a file of commas is left out",
         {u"-q", u"--format=gcc", exports},
         exportsPath + ":1:1: error: this looks like a header row of column titles [dropped-header-row]\n" + exportsPath +
             ":1:1: note: the driver reads every line as a field: remove the line, or make it a comment by putting ';' "
             "before it\n" +
             exportsPath + ":2:6: error: no TAB on this line, but commas; the line looks like a comma-separated export "
                           "[dropped-comma-separated]\n" +
             exportsPath + ":2:6: note: separate the columns with TABs: Kunde<TAB>string<TAB>40<TAB>M\xC3\xBCller GmbH\n" +
             exportsPath + ":3:7: error: no TAB on this line, but commas; the line looks like a comma-separated export "
                           "[dropped-comma-separated]\n" +
             exportsPath + ":3:7: note: separate the columns with TABs: Betrag<TAB>currency<TAB>12.50\n" + exportsPath +
             ":1:1: error: no line is a field: 3 lines dropped, 0 comments, 0 blank lines [logon-no-fields]\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.arguments).out, c.output) << c.row;

    // Text: the problem lines, the file's findings and a failing logon; no
    // accepted line, no summary.
    const CheckerRun text = run({u"--quiet", fielddef::testing::widen(mistakes)});
    EXPECT_EQ(text.out.find("    1  comment"), std::string::npos);
    EXPECT_EQ(text.out.find("field  Active"), std::string::npos);
    EXPECT_EQ(text.out.find("Summary:"), std::string::npos);
    EXPECT_NE(text.out.find("    2  DROPPED: 'integer' is not a type keyword"), std::string::npos);
    EXPECT_NE(text.out.find("    7  field  Joined"), std::string::npos);
}

TEST(ReportFormats, SarifLocationsAreWholeFileUris)
{
    // None of the files is there: the finding that says so carries the path.
    const struct {
        const char* row;
        std::u16string path;
        std::string uri;
    } cases[] = {
        {"drive path", u"C:\\Reports\\no such file.ttx", "file:///C:/Reports/no%20such%20file.ttx"},
        {"drive path with forward slashes", u"d:/Reports/orders.ttx", "file:///d:/Reports/orders.ttx"},
        {"network path", u"\\\\server\\share\\Orders #1.ttx", "file://server/share/Orders%20%231.ttx"},
        {"relative path", u"missing dir\\\u00E9t\u00E9.ttx", "missing%20dir/%C3%A9t%C3%A9.ttx"},
    };
    const std::regex uriMember(R"j("uri": "([^"]*)")j");
    for (const auto& c : cases) {
        const CheckerRun result = run({u"--format=sarif", c.path});
        std::vector<std::string> uris;
        for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), uriMember); it != std::sregex_iterator();
             ++it)
            uris.push_back((*it)[1]);
        ASSERT_FALSE(uris.empty()) << c.row << ": " << result.out;
        for (const std::string& uri : uris)
            EXPECT_EQ(uri, c.uri) << c.row;
    }
}

TEST(ReportFormats, FindingsAboutTheWholeFileAreAtLineOneColumnOne)
{
    // A file of commas: no line is a field (an error) and it looks like an
    // export (a note); neither belongs to a line.
    const std::u16string exports = fielddef::testing::testDataPathWide("tools/checker/fixtures/comma_export.csv");
    const std::string path = fielddef::testing::testDataPath("tools/checker/fixtures/comma_export.csv");
    const struct {
        const char* format;
        std::vector<std::string> expected; // the beginnings of lines that must be there
    } cases[] = {
        {"gcc", {path + ":1:1: error: no line is a field", path + ":1:1: note: the file looks like"}},
        {"msbuild", {path + "(1,1): error logon-no-fields: no line is a field"}},
        {"github", {"::error file=" + std::regex_replace(path, std::regex(":"), "%3A") + ",line=1,col=1,title=fielddef-check logon-no-fields::",
                    "::notice file=" + std::regex_replace(path, std::regex(":"), "%3A") + ",line=1,col=1,title=fielddef-check separated-export::"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = linesOf(run({u"--format", fielddef::testing::widen(c.format), exports}).out);
        for (const std::string& expected : c.expected)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(expected); }))
                << c.format << ": " << expected;
    }
    // Every SARIF result has a region.
    const std::string sarif = run({u"--format=sarif", exports}).out;
    const std::regex result(R"j(\{"ruleId": "[a-z0-9-]+".*\}\}\]\})j");
    std::size_t results = 0;
    for (auto it = std::sregex_iterator(sarif.begin(), sarif.end(), result); it != std::sregex_iterator(); ++it, ++results)
        EXPECT_NE(it->str().find("\"region\": {\"startLine\": "), std::string::npos) << it->str();
    EXPECT_EQ(results, 5u) << sarif;
    EXPECT_NE(sarif.find("\"region\": {\"startLine\": 1, \"startColumn\": 1}}}]}"), std::string::npos);
}

TEST(ReportFormats, ColumnsCountTheCharactersAnEditorShows)
{
    // UTF-8: "Stra\u00DFe" is six characters and seven bytes, "Gr\u00F6\u00DFe" five and seven.
    const std::u16string file = fielddef::testing::testDataPathWide("tools/checker/fixtures/utf8_columns.ttx");
    const std::string path = fielddef::testing::testDataPath("tools/checker/fixtures/utf8_columns.ttx");
    const std::vector<std::string> lines = linesOf(run({u"--format=gcc", file}).out);
    for (const std::string& expected : {path + ":1:8: error: 'varchar(40)' is not a type keyword",
                                       path + ":2:12: warning: the sample 'abc' is not a whole number",
                                       path + ":1:5: warning: the file is UTF-8 text"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(expected); }))
            << expected;
    EXPECT_NE(run({u"--format=sarif", file}).out.find("\"columnKind\": \"unicodeCodePoints\""), std::string::npos);
}

TEST(ReportFormats, SarifRulesSayWhatTheyMeanAndHowToFixThem)
{
    const std::string sarif = run({u"--format=sarif", fielddef::testing::widen(mistakes)}).out;
    EXPECT_NE(sarif.find("\"informationUri\": \"" FIELDDEF_DOCS_URL "/checker.md\""), std::string::npos);
    // A JSON string, its escapes included.
    const std::string text = R"j("(?:[^"\\]|\\.)+")j";
    const std::regex rule(R"j(\{"id": "[a-z0-9-]+", "shortDescription": \{"text": )j" + text +
                          R"j(\}, "fullDescription": \{"text": )j" + text + R"j(\}, "help": \{"text": )j" + text +
                          R"j(, "markdown": "\*\*[a-z0-9-]+\*\* )j" + text.substr(1) +
                          R"j(\}, "helpUri": "[^"]+#every-rule", "defaultConfiguration": \{"level": "(error|warning|note)"\}\})j");
    std::size_t rules = 0;
    for (const std::string& line : linesOf(sarif))
        if (line.find("\"shortDescription\"") != std::string::npos) {
            ++rules;
            EXPECT_TRUE(std::regex_search(line, rule)) << line;
        }
    EXPECT_EQ(rules, fielddef::checker::allRules().size());
}

TEST(ReportFormats, QuietSeparatesOnlyTheFilesItShows)
{
    const std::u16string clean = fielddef::testing::testDataPathWide("tools/checker/fixtures/clean.ttx");
    const std::u16string broken = fielddef::testing::widen(mistakes);
    const std::string alone = run({u"-q", broken}).out;
    EXPECT_EQ(run({u"-q", broken, clean, clean}).out, alone);
    EXPECT_EQ(run({u"-q", clean, broken, clean}).out, alone);
    EXPECT_EQ(run({u"-q", broken, clean, broken}).out, alone + "\n" + alone);
}

TEST(ReportFormats, ACsvFileOfDataNamesTheImport)
{
    fielddef::testing::ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"orders.ttx", "Kunde,Betrag,Datum\nSmith,12.50,2024-01-31\n");
    const std::string out = run({u"--format=gcc", path}).out;
    const std::string name = fielddef::toolkit::toUtf8(path);
    EXPECT_NE(out.find(name + ":2:6: note: the line looks like a row of data, not a field: make the definition of a CSV "
                              "file of data with fielddef-import (fielddef-import FILE.csv)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(name + ":1:1: note: for a CSV file of data, name it .csv and make the definition from it with "
                              "fielddef-import"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("separate the columns with TABs"), std::string::npos) << out;
}

TEST(ReportFormats, AReportWrittenAsTheCheckGoesIsTheReportWrittenAtTheEnd)
{
    using fielddef::checker::ReportFormat;
    const std::vector<std::u16string> files = {
        fielddef::testing::widen(mistakes),
        fielddef::testing::testDataPathWide("tools/checker/fixtures/clean.ttx"),
        fielddef::testing::testDataPathWide("tools/checker/fixtures/findings.ttx"),
        fielddef::testing::testDataPathWide("tools/checker/fixtures/comma_export.csv"),
        fielddef::testing::testDataPathWide("definitions/fixtures/utf16.ttx"),
        fielddef::testing::testDataPathWide("tools/checker/fixtures/missing.ttx"),
    };
    fielddef::MessageCatalog::instance().initialise(fielddef::platform::driverModule(), fielddef::WString());
    std::vector<fielddef::checker::FileCheck> checks;
    for (const std::u16string& file : files)
        checks.push_back(fielddef::checker::checkFile(file));
    fielddef::MessageCatalog::instance().shutdown();
    for (const auto& [format, name] : {std::pair{ReportFormat::Text, u"text"}, std::pair{ReportFormat::Gcc, u"gcc"},
                                       std::pair{ReportFormat::Msbuild, u"msbuild"}, std::pair{ReportFormat::Github, u"github"}}) {
        for (const bool quiet : {false, true}) {
            std::vector<std::u16string> arguments = {u"--format", name};
            if (quiet)
                arguments.push_back(u"--quiet");
            arguments.insert(arguments.end(), files.begin(), files.end());
            std::ostringstream atTheEnd;
            fielddef::checker::writeReport(atTheEnd, format, checks, 2, fielddef::checker::ReportOptions{quiet});
            EXPECT_EQ(run(arguments).out, atTheEnd.str()) << fielddef::toolkit::toUtf8(name) << (quiet ? " --quiet" : "");
        }
    }
}
