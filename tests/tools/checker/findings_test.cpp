// The mistakes people make in definition files, each with the rule, the
// reason and the hint the checker gives for it.
#include "checker_test.h"
#include "checker_text.h"
#include "rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using fielddef::LineKind;
using fielddef::checker::CheckedLine;
using fielddef::checker::checkFile;
using fielddef::checker::FileCheck;
using fielddef::checker::Finding;
using fielddef::checker::Rule;
using fielddef::checker::ruleInfo;
using fielddef::testing::CheckerTest;
using fielddef::testing::contains;

namespace {

std::string ascii(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

// Gives the first finding of the rule, or null if there is none. The pointer goes into the vector
// passed in, so the check that owns it must live on while the result is used.
const Finding* findingOf(const std::vector<Finding>& findings, Rule rule)
{
    const auto found = std::find_if(findings.begin(), findings.end(), [rule](const Finding& f) { return f.rule == rule; });
    return found != findings.end() ? &*found : nullptr;
}

} // namespace

TEST_F(CheckerTest, EachMistakeOnALineHasItsRuleReasonAndHint)
{
    struct Case {
        std::size_t line;
        LineKind kind;
        Rule rule;
        // Counted from 1, with a TAB as one character. In Town<TAB>string 30 the name takes 1 to
        // 4, the TAB 5 and the type 6 to 11, so the wrong space is at 12.
        std::size_t column;
        const char16_t* message;
        const char16_t* hint;
    };
    // The kind shows how much harm the mistake does. A type that merely begins with a keyword is
    // accepted as that keyword, so 'timestamp' becomes a 'time' field and the line stays;
    // 'varchar(40)' begins with none and the line is dropped. Most hints give the corrected line
    // in full, with <TAB> spelled out so that it can be seen.
    const Case cases[] = {
        {1, LineKind::Dropped, Rule::DroppedForeignComment, 1, u"'#' does not start a comment here",
         u"comments start with ';'"},
        {2, LineKind::Dropped, Rule::DroppedForeignComment, 1, u"'//' does not start a comment here",
         u"write ; another one"},
        {3, LineKind::Dropped, Rule::DroppedHeaderRow, 1, u"a header row of column titles",
         u"make it a comment by putting ';' before it"},
        {4, LineKind::Dropped, Rule::DroppedSemicolonSeparated, 6,
         u"';' starts a comment, so the driver read only 'Kunde', which has no TAB; the line looks like a "
         u"semicolon-separated export",
         u"separate the columns with TABs: Kunde<TAB>string<TAB>40<TAB>Berlin"},
        {5, LineKind::Dropped, Rule::DroppedCommaSeparated, 6, u"but commas; the line looks like a comma-separated export",
         u"separate the columns with TABs: Kunde<TAB>string<TAB>40<TAB>Berlin"},
        {6, LineKind::Dropped, Rule::DroppedForeignType, 7, u"'varchar(40)' is not a type keyword",
         u"for 'varchar(40)' write 'string': Title<TAB>string<TAB>40<TAB>Manager"},
        {7, LineKind::Dropped, Rule::DroppedForeignType, 7, u"'decimal(10,2)' is not a type keyword",
         u"Price<TAB>number<TAB>12.50"},
        {8, LineKind::Dropped, Rule::DroppedForeignType, 6, u"'money' is not a type keyword", u"Paid<TAB>currency<TAB>9.99"},
        {9, LineKind::Dropped, Rule::DroppedForeignType, 6, u"'bit'", u"Done<TAB>bool<TAB>1"},
        {10, LineKind::Dropped, Rule::DroppedForeignType, 5, u"'bigint'", u"Big<TAB>long<TAB>7"},
        {11, LineKind::Dropped, Rule::DroppedTypeTypo, 8, u"'strnig' is not a type keyword",
         u"did you mean 'string'? Street<TAB>string<TAB>30<TAB>Main St"},
        {12, LineKind::Dropped, Rule::DroppedTypeTypo, 7, u"'curency'", u"did you mean 'currency'? Total<TAB>currency<TAB>1.50"},
        {13, LineKind::Dropped, Rule::DroppedLengthInType, 15, u"the length is written in parentheses after the type",
         u"the length is a column of its own: Surname<TAB>string<TAB>30<TAB>Smith"},
        {14, LineKind::Dropped, Rule::DroppedSpacesForTabs, 12, u"a space, not a TAB, separates the type 'string' from its length",
         u"Town<TAB>string<TAB>30<TAB>Berlin"},
        {15, LineKind::Field, Rule::TypePrefixMatch, 6,
         u"the type 'char(10)' is not a type keyword; the driver read it as 'char', a 1-byte whole number",
         u"Code<TAB>string<TAB>10<TAB>ABC"},
        {16, LineKind::Field, Rule::TypePrefixMatch, 9, u"'timestamp' is not a type keyword; the driver read it as 'time', a time of day",
         u"for a date and time write: Created<TAB>datetime<TAB>2024-01-31 08:30"},
        {17, LineKind::Field, Rule::TypePrefixMatch, 6, u"the driver read it as 'long', a 32-bit whole number",
         u"Body<TAB>memo<TAB>Hello"},
        {18, LineKind::Field, Rule::TypePrefixMatch, 5, u"read it as 'byte'", u"Raw<TAB>blob<TAB>x"},
        {19, LineKind::Field, Rule::TypePrefixMatch, 6, u"read it as 'bool', a truth value",
         u"write the keyword alone: Flag<TAB>bool<TAB>1"},
        {20, LineKind::Field, Rule::SpaceForTab, 16,
         u"a space, not a TAB, follows the type 'currency', so '12.50' was read as part of the type and ignored; the "
         u"field has no sample",
         u"Amount<TAB>currency<TAB>12.50"},
        {21, LineKind::Field, Rule::SpaceForTab, 13, u"follows the length '5', so '12345' was ignored",
         u"Zip<TAB>string<TAB>5<TAB>12345"},
        {22, LineKind::Field, Rule::CommentCutsText, 26,
         u"';' starts a comment, so '; then email' is not part of the field: the sample is 'Call first'",
         u"cannot hold ';'"},
        {24, LineKind::Field, Rule::TypePrefixMatch, 6, u"'character varying'", u"Vary<TAB>string<TAB>3<TAB>ABC"},
        {25, LineKind::Dropped, Rule::DroppedEmptyType, 7, u"the type is empty", u"the type keywords are"},
        {26, LineKind::Dropped, Rule::DroppedEmptyName, 1, u"the name is empty", u"the type 'long' was read as the name"},
        {28, LineKind::Dropped, Rule::DroppedQuotedColumns, 9,
         u"the type '\"string\"' is in double quotes, as a spreadsheet's CSV export writes a text",
         u"write the columns without quotes: Kunde<TAB>string<TAB>40<TAB>Berlin"},
        {29, LineKind::Dropped, Rule::DroppedCommaSeparated, 9, u"the line looks like a comma-separated export",
         u"separate the columns with TABs: Betrag<TAB>currency<TAB>12,50"},
    };
    const FileCheck check = checkFile(fixture("findings.ttx"));
    for (const Case& c : cases) {
        // Names the line and the expected rule in every failure, since all rows share one fixture
        // and the same few assertions.
        const std::string row = "line " + std::to_string(c.line) + " " + ruleInfo(c.rule).id;
        // Guards the index in the next line: a fixture that lost lines fails here instead of
        // reading past the end.
        ASSERT_LT(c.line - 1, check.lines.size()) << row;
        // The lines are stored in file order without gaps, comments included, so line n is at n -
        // 1.
        const CheckedLine& line = check.lines[c.line - 1];
        EXPECT_EQ(line.verdict.kind, c.kind) << row;
        // One finding says it all: a type read as another says nothing of its sample.
        ASSERT_EQ(line.findings.size(), 1u) << row;
        const Finding& finding = line.findings.front();
        // The rule is compared apart from the message, because reports identify a finding by the
        // id that belongs to its rule.
        EXPECT_EQ(finding.rule, c.rule) << row << ", found " << finding.id();
        EXPECT_EQ(finding.line, c.line) << row;
        EXPECT_EQ(finding.column, c.column) << row;
        // Message and hint need only contain the expected part; for instance the row for 'bit'
        // leaves the rest of the sentence open.
        EXPECT_TRUE(contains(finding.message, c.message)) << row << ": " << ascii(finding.message);
        EXPECT_TRUE(contains(finding.hint, c.hint)) << row << ": " << ascii(finding.hint);
    }
    // A ";" after a blank is a comment meant as one.
    EXPECT_TRUE(check.lines[22].findings.empty()) << "line 23";
}

TEST_F(CheckerTest, HowTheFileWasSavedHasItsRuleAndHint)
{
    struct Case {
        const char* row;
        std::u16string path;
        Rule rule;
        // 0 stands for a finding about the file as a whole, such as the export rows, where no
        // single line is to blame.
        std::size_t line;
        const char16_t* message;
        const char16_t* hint;
    };
    const Case cases[] = {
        {"UTF-8 without a byte-order mark", fixture("utf8.ttx"), Rule::Utf8Text, 1,
         u"the file is UTF-8 text, but the driver reads the ANSI code page: 'M\u00FCller' becomes 'M\u00C3\u00BCller' (on 2 "
         u"lines in all)",
         u"save the file as ANSI"},
        {"UTF-8 with a byte-order mark", readerFixture("utf8_bom.ttx"), Rule::Utf8ByteOrderMark, 1,
         u"so the first field is named '\u00EF\u00BB\u00BFName'", u"save the file as ANSI"},
        {"UTF-16 with its mark, as PowerShell writes it", readerFixture("utf16.ttx"), Rule::Utf16Text, 1,
         u"the file is UTF-16 text", u"Out-File -Encoding Default"},
        {"CR-only line ends", fixture("cr_only.ttx"), Rule::CrLineEnds, 1,
         u"line 1 holds 2 line ends of a CR alone", u"save the file with Windows line ends (CR LF)"},
        {"semicolon-separated export", fixture("semicolon_export.csv"), Rule::SeparatedExport, 0,
         u"the file looks like a semicolon-separated export from a spreadsheet (3 of 3 lines)", u"Text (Tab delimited)"},
        {"comma-separated export", fixture("comma_export.csv"), Rule::SeparatedExport, 0,
         u"the file looks like a comma-separated export", u"without its header row"},
    };
    // The lines of UTF-16 text that are dropped say why.
    const FileCheck utf16 = checkFile(readerFixture("utf16.ttx"));
    // Both assertions protect the front() calls after them, and a dropped line is the case whose
    // hint is wanted.
    ASSERT_FALSE(utf16.lines.empty());
    ASSERT_EQ(utf16.lines.front().verdict.kind, LineKind::Dropped);
    EXPECT_TRUE(contains(utf16.lines.front().findings.front().hint, u"the file is UTF-16 text")) << "UTF-16, line 1";
    for (const Case& c : cases) {
        const FileCheck check = checkFile(c.path);
        const Finding* finding = findingOf(check.fileFindings, c.rule);
        if (!finding && !check.lines.empty())
            finding = findingOf(check.lines.front().findings, c.rule);
        ASSERT_NE(finding, nullptr) << c.row;
        EXPECT_EQ(finding->line, c.line) << c.row;
        EXPECT_TRUE(contains(finding->message, c.message)) << c.row << ": " << ascii(finding->message);
        EXPECT_TRUE(contains(finding->hint, c.hint)) << c.row << ": " << ascii(finding->hint);
    }
}

TEST_F(CheckerTest, AFailedLogonSaysWhichFailureItIs)
{
    struct Case {
        const char* row;
        std::u16string path;
        int message;
        // Tells apart what the message number cannot: 11 covers both a missing file and a
        // directory, 15 both an empty file and one without fields.
        Rule rule;
        const char16_t* said;
    };
    // An empty name leaves just the path of the fixtures directory, which exists but cannot be
    // read as a file.
    const std::u16string directory = fixture("");
    const Case cases[] = {
        {"missing file", fixture("missing.ttx"), 11, Rule::LogonFileMissing, u"there is no file '"},
        {"a directory", directory, 11, Rule::LogonNotAFile, u"is a directory, not a file"},
        {"empty file", readerFixture("empty.ttx"), 15, Rule::LogonFileEmpty, u"the file is empty"},
        {"only dropped lines", readerFixture("rejected_only.ttx"), 15, Rule::LogonNoFields, u"no line is a field: "},
        {"only comments", readerFixture("only_comments.ttx"), 15, Rule::LogonNoFields, u" dropped, "},
        {"no path", u"", 9, Rule::LogonNoPath, u"no file was named"},
    };
    for (const Case& c : cases) {
        const FileCheck check = checkFile(c.path);
        EXPECT_EQ(check.logon.message, c.message) << c.row;
        const Finding* finding = findingOf(check.fileFindings, c.rule);
        ASSERT_NE(finding, nullptr) << c.row;
        // A refused logon is an error, not a warning, and goes with exit status 2.
        EXPECT_EQ(finding->severity(), fielddef::checker::Severity::Error) << c.row;
        EXPECT_TRUE(contains(finding->message, c.said)) << c.row << ": " << ascii(finding->message);
        EXPECT_EQ(check.exitStatus(), 2) << c.row;
    }
}

// The duplicate check keys names by a hash in a table that grows as the
// fields come: names found again after it grew are still found, and only
// those.
TEST_F(CheckerTest, DuplicateNamesAmongManyFields)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "fielddef_checker_many_fields.ttx";
    {
        // Binary, so that Windows does not turn the "\r\n" written below into "\r\r\n". The block
        // around the stream closes it, and so writes everything out, before the check opens the
        // file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= 300; ++i)
            out << "Field" << i << "\tlong\t" << i << "\r\n";
        out << "FIELD7\tlong\t1\r\nfield300\tlong\t2\r\nField301\tlong\t3\r\n";
    }
    const FileCheck check = checkFile(path.u16string());
    // Removed before the first assertion, as a failed ASSERT leaves the test at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    std::vector<std::pair<std::size_t, std::u16string>> duplicates;
    for (const CheckedLine& line : check.lines)
        for (const Finding& finding : line.findings)
            if (finding.rule == Rule::DuplicateName)
                duplicates.emplace_back(line.number, finding.message);
    // Exactly two: a third would mean that Field301 or one of the first 300 names was taken for a
    // repeat.
    ASSERT_EQ(duplicates.size(), 2u);
    EXPECT_EQ(duplicates[0].first, 301u);
    EXPECT_TRUE(contains(duplicates[0].second, u"the name 'FIELD7' is already used on line 7;"));
    EXPECT_EQ(duplicates[1].first, 302u);
    EXPECT_TRUE(contains(duplicates[1].second, u"the name 'field300' is already used on line 300;"));
}

// "-" reads standard input through the reader's own rules: text mode, the
// 0x1A that ends the text, the 1023-byte cut. Each file gives the same
// fields and findings from standard input as by its path, but for the 0x1A
// warning, which needs the bytes after it.
TEST_F(CheckerTest, StandardInputIsReadAsTheFileIs)
{
    const auto fieldsAndRules = [](const FileCheck& check) {
        std::vector<std::u16string> seen;
        for (const CheckedLine& line : check.lines) {
            if (line.verdict.kind == LineKind::Field)
                seen.push_back(u"field " + std::u16string(line.verdict.accepted.field.name) + u" " +
                               std::u16string(line.verdict.accepted.sample));
            for (const Finding& finding : line.findings)
                seen.push_back(fielddef::testing::widen(finding.id()));
        }
        for (const Finding& finding : check.fileFindings)
            if (finding.rule != Rule::EndOfFileByte)
                seen.push_back(fielddef::testing::widen(finding.id()));
        return seen;
    };
    for (const char* file : {"ctrl_z.ttx", "long_lines.ttx", "nul_bytes.ttx", "utf16.ttx", "utf8_bom.ttx", "comments.ttx"}) {
        const std::u16string path = readerFixture(file);
        const FileCheck byPath = checkFile(path);
        ASSERT_NE(std::freopen(fielddef::testing::testDataPath(std::string("definitions/fixtures/") + file).c_str(), "rb",
                               stdin),
                  nullptr)
            << file;
        const FileCheck byInput = checkFile(u"-");
        EXPECT_EQ(byInput.path, u"<stdin>") << file;
        EXPECT_EQ(fieldsAndRules(byInput), fieldsAndRules(byPath)) << file;
        EXPECT_EQ(byInput.logon.accepted, byPath.logon.accepted) << file;
    }
}
