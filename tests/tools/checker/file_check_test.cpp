#include "checker_test.h"

#include "support/file_bytes.h"
#include "support/scratch_directory.h"
#include "support/sparse_file.h"
#include "support/wstring_text.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

using fielddef::LineKind;
using fielddef::checker::CheckedLine;
using fielddef::checker::checkFile;
using fielddef::checker::FileCheck;
using fielddef::checker::Finding;
using fielddef::checker::Rule;
using fielddef::testing::CheckerTest;
using fielddef::testing::contains;
using fielddef::testing::textOf;

namespace {

// Passes if one finding matches, so others beside it do not fail the test.
bool anyContains(const std::vector<Finding>& findings, const std::u16string& part)
{
    return std::any_of(findings.begin(), findings.end(),
                       [&part](const Finding& finding) { return contains(finding.message, part); });
}

// Finds a line by the number it carries, not by its place in the vector, and gives null if there
// is none. The pointer goes into check.lines, so the check must outlive it.
const CheckedLine* lineNumbered(const FileCheck& check, std::size_t number)
{
    for (const CheckedLine& line : check.lines)
        if (line.number == number)
            return &line;
    return nullptr;
}

} // namespace

TEST_F(CheckerTest, DroppedLinesSayWhyAndWhatWasMeant)
{
    struct Case {
        std::size_t line;
        const char16_t* reason;
        const char16_t* hint;
    };
    const Case cases[] = {
        {1, u"no TAB on this line, but spaces", u"separated by TAB characters"},
        {2, u"no TAB on this line", u"a name, a TAB and a type"},
        {3, u"'int' is not a type keyword", u"write 'long'"},
        {4, u"'integer' is not a type keyword", u"write 'long'"},
        {5, u"'double' is not a type keyword", u"write 'number'"},
        {6, u"'text' is not a type keyword", u"write 'string'"},
        {7, u"'moment' is not a type keyword", u"the type keywords are: string, number, currency, long"},
        {8, u"the length column is missing, so 'Smith' was read as the length", u"name TAB string TAB 20"},
        {9, u"a string needs a length, but the line ends after the type", u"number of characters"},
        {10, u"the length '0' is not a positive number of characters", u""},
        {11, u"the length '99999999999' is too large", u""},
        // The reader never sees an empty column: the line as written shows it.
        {13, u"the type is empty", u"the type keywords are: string"},
        {14, u"the name is empty", u"so the type 'long' was read as the name"},
        {15, u"the length '0' is not a positive number of characters", u""},
    };
    const FileCheck check = checkFile(fixture("mistakes.ttx"));
    for (const Case& c : cases) {
        const CheckedLine* line = lineNumbered(check, c.line);
        ASSERT_NE(line, nullptr) << "line " << c.line;
        EXPECT_EQ(line->verdict.kind, LineKind::Dropped) << "line " << c.line;
        // Stops the test here, because the next two lines read findings[0].
        ASSERT_FALSE(line->findings.empty()) << "line " << c.line;
        // Only the first finding is compared: the reason for the drop has to come before anything
        // else said about the line.
        EXPECT_TRUE(contains(line->findings[0].message, c.reason)) << "line " << c.line;
        EXPECT_TRUE(contains(line->findings[0].hint, c.hint)) << "line " << c.line;
    }
    // A hint for a common mistake still lists the keywords.
    EXPECT_TRUE(contains(lineNumbered(check, 4)->findings[0].hint, u"blob"));
    // One accepted field is enough for the logon to succeed, however many lines are dropped.
    EXPECT_EQ(check.fieldCount(), 1u);
    EXPECT_EQ(check.droppedCount(), 14u);
    EXPECT_TRUE(check.logon.accepted);
}

TEST_F(CheckerTest, SamplesThatDoNotReadAsTheirType)
{
    struct Case {
        std::size_t line;
        const char16_t* warning; // null: no warning
    };
    // The refused samples sit just past a limit or in a foreign notation: 2023 is no leap year and
    // so has no 29 February, 25:00 is past the end of the day, '1,5' has a decimal comma, and 4
    // characters exceed a length of 3.
    const Case cases[] = {
        {1, u"outside the range of char (-128 to 127)"},
        {2, u"'abc' is not a whole number"},
        {3, u"'1,5' is not a number"},
        {4, nullptr},
        {5, u"'maybe' is not a truth value"},
        {6, u"'2023-02-29' is not a date"},
        {7, nullptr},
        {8, u"'25:00' is not a time"},
        {9, nullptr},
        {10, u"has 4 characters, more than the declared length 3"},
        {11, nullptr}, // no sample: no value
        {12, nullptr},
    };
    const FileCheck check = checkFile(fixture("samples.ttx"));
    for (const Case& c : cases) {
        const CheckedLine* line = lineNumbered(check, c.line);
        ASSERT_NE(line, nullptr) << "line " << c.line;
        // A sample that does not fit its type costs the line a warning, not its place as a field.
        ASSERT_EQ(line->verdict.kind, LineKind::Field) << "line " << c.line;
        if (!c.warning) {
            // These rows allow no finding of any kind, so a false alarm on a good sample fails
            // here.
            EXPECT_TRUE(line->findings.empty()) << "line " << c.line;
            continue;
        }
        ASSERT_EQ(line->findings.size(), 1u) << "line " << c.line;
        EXPECT_TRUE(contains(line->findings[0].message, c.warning)) << "line " << c.line;
    }
}

TEST_F(CheckerTest, WhatTheReaderAcceptsButADesignerWouldNotExpect)
{
    struct Case {
        const char* row;
        std::u16string path;
        std::size_t line; // 0: a warning about the whole file
        const char16_t* warning;
    };
    const Case cases[] = {
        {"byte-order mark", readerFixture("utf8_bom.ttx"), 1,
         u"UTF-8 byte-order mark, which the driver reads as the characters '\u00EF\u00BB\u00BF' at the start of "
         u"line 1, so the first field is named '\u00EF\u00BB\u00BFName'"},
        {"UTF-16", readerFixture("utf16.ttx"), 0, u"the file is UTF-16 text"},
        {"duplicate name", readerFixture("duplicates.ttx"), 2,
         u"the name 'Name' is already used on line 1; binding by name finds only that first field"},
        {"duplicate name in another case", fixture("duplicate_names.ttx"), 2,
         u"the name 'name' is already used on line 1; binding by name finds only that first field"},
        {"0x1A at a line start", readerFixture("ctrl_z.ttx"), 0,
         u"a byte 0x1A on line 2 ends the file there: 1 line of text after it was ignored"},
        {"0x1A inside a line", fixture("ctrl_z_mid_line.ttx"), 0,
         u"a byte 0x1A on line 2 ends the file there: 3 lines of text after it were ignored"},
        {"over-long line", readerFixture("long_lines.ttx"), 4,
         u"this line has 1117 bytes; only the first 1023 were read and the other 94 were cut off"},
        {"NUL inside a line", readerFixture("nul_bytes.ttx"), 1, u"a NUL byte ends this line's text early"},
    };
    for (const Case& c : cases) {
        const FileCheck check = checkFile(c.path);
        // Starts at the findings of the whole file and moves to those of one line when the row
        // names one. It is a pointer so that it can be switched without copying.
        const std::vector<Finding>* warnings = &check.fileFindings;
        if (c.line != 0) {
            const CheckedLine* line = lineNumbered(check, c.line);
            ASSERT_NE(line, nullptr) << c.row;
            warnings = &line->findings;
        }
        EXPECT_TRUE(anyContains(*warnings, c.warning)) << c.row;
    }
}

TEST_F(CheckerTest, UTF16FileGetsOneWarningNotOnePerLine)
{
    const FileCheck check = checkFile(readerFixture("utf16.ttx"));
    // Dropped lines of this file have findings as well, so a count of 1 shows that they do not add
    // to the warnings.
    EXPECT_EQ(check.warningCount(), 1u);
    // Message 15 is the refusal of a file that gave no field.
    EXPECT_EQ(check.logon.message, 15);
}

TEST_F(CheckerTest, LogonVerdictAndExitStatus)
{
    struct Case {
        const char* row;
        std::u16string path;
        int exitStatus;
        std::optional<int> message;
    };
    // Status 0 means nothing to report, 1 an accepted logon with warnings or dropped lines, 2 a
    // refused logon. mistakes.ttx gets 1 despite its 14 dropped lines, since one field was
    // accepted.
    const Case cases[] = {
        {"clean", fixture("clean.ttx"), 0, std::nullopt},
        {"a warning", readerFixture("duplicates.ttx"), 1, std::nullopt},
        {"TAB runs are fine", readerFixture("tab_runs.ttx"), 0, std::nullopt},
        {"dropped lines", fixture("mistakes.ttx"), 1, std::nullopt},
        {"nothing accepted", readerFixture("rejected_only.ttx"), 2, 15},
        {"empty file", readerFixture("empty.ttx"), 2, 15},
        {"no such file", fixture("missing.ttx"), 2, 11},
        {"no path", u"", 2, 9},
    };
    for (const Case& c : cases) {
        const FileCheck check = checkFile(c.path);
        EXPECT_EQ(check.exitStatus(), c.exitStatus) << c.row;
        EXPECT_EQ(check.logon.message, c.message) << c.row;
        // A logon is accepted exactly when it has no message; the two must never disagree.
        EXPECT_EQ(check.logon.accepted, !c.message) << c.row;
        if (c.message) {
            // A refusal has to name the file it is about.
            EXPECT_TRUE(contains(check.logon.text, check.path)) << c.row;
        }
    }
}

TEST_F(CheckerTest, AcceptedFieldsKeepTheReadersColumns)
{
    const FileCheck check = checkFile(readerFixture("tab_runs.ttx"));
    // Asserted first, as lines[0] below needs a line to be there.
    ASSERT_EQ(check.fieldCount(), 2u);
    const CheckedLine& first = check.lines[0];
    EXPECT_EQ(textOf(first.verdict.accepted.field.name), u"Qty");
    EXPECT_EQ(first.verdict.accepted.field.type, fielddef::FT_INT32);
    // The sample is still '7' although columns are separated by several TABs: a run of them counts
    // as one separator and shifts nothing.
    EXPECT_EQ(textOf(first.verdict.accepted.sample), u"7");
}

namespace {

// Every finding of a check, the lines' and the file's, as the reports show them.
using ShownFinding = std::tuple<std::size_t, std::size_t, std::string, std::u16string, std::u16string>;

// Lists the findings line by line and then the file's own, so that comparing two lists also
// compares their order.
std::vector<ShownFinding> allFindings(const FileCheck& check)
{
    std::vector<ShownFinding> all;
    const auto add = [&all](const Finding& f) { all.emplace_back(f.line, f.column, f.id(), f.message, f.hint); };
    for (const CheckedLine& line : check.lines)
        std::for_each(line.findings.begin(), line.findings.end(), add);
    std::for_each(check.fileFindings.begin(), check.fileFindings.end(), add);
    return all;
}

// The lines of a file whose every line ends in CR LF, as text mode gives them.
std::vector<std::string> linesOf(const std::u16string& path)
{
    const std::string text = fielddef::testing::fileBytes(path).value_or("");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

} // namespace

TEST_F(CheckerTest, LinesInMemoryGetTheFindingsOfTheSameFile)
{
    const std::u16string files[] = {fixture("findings.ttx"),       fixture("mistakes.ttx"),
                                    fixture("samples.ttx"),        fixture("duplicate_names.ttx"),
                                    fixture("utf8.ttx"),           fixture("semicolon_export.csv"),
                                    readerFixture("empty.ttx"),    readerFixture("only_comments.ttx")};
    for (const std::u16string& path : files) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        const FileCheck inFile = checkFile(path);
        // Given the same path as the file check, so that findings which name the file can be equal
        // too.
        const FileCheck inMemory = fielddef::checker::checkLines(path, linesOf(path));
        EXPECT_EQ(allFindings(inMemory), allFindings(inFile));
        // Lines without findings do not show up in allFindings(), so their number is compared
        // separately.
        EXPECT_EQ(inMemory.lines.size(), inFile.lines.size());
        EXPECT_EQ(inMemory.exitStatus(), inFile.exitStatus());
        EXPECT_EQ(inMemory.logon.message, inFile.logon.message);
    }
}

TEST_F(CheckerTest, ALineOfMoreThanFourGibibytesIsMeasuredWhole)
{
    // Comment lines first fill what the checker samples of the file's
    // start, so that the NUL bytes of the sparse line after them are not
    // taken for UTF-16 text.
    std::string head;
    while (head.size() < 1024)
        head += ";" + std::string(98, 'c') + "\n";
    const std::size_t lastLineStart = head.size();
    const std::size_t lastLineNumber = lastLineStart / 100 + 1;
    head += "Last\tstring\t4\tz";
    fielddef::testing::ScratchDirectory scratch;
    const std::uint64_t lastLine = (std::uint64_t(1) << 32) + 8;
    const std::u16string path = scratch.write(u"four_gibibytes.ttx", head);
    ASSERT_TRUE(fielddef::testing::setSparseLength(path, lastLineStart + lastLine));
    const FileCheck check = checkFile(path);
    const CheckedLine* line = lineNumbered(check, lastLineNumber);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(anyContains(line->findings, u"this line has 4294967304 bytes; only the first 1023 were read and the "
                                            u"other 4294966281 were cut off"));
}
