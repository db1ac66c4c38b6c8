// The file the tool writes, and Open: a file read by the driver's reader
// comes back with the same fields when written again.
#include "definition_text.h"
#include "file_check.h"
#include "definitions/definition_line.h"
#include "definitions/field_keywords.h"
#include "open_definitions.h"
#include "read_back.h"
#include "row_verdict.h"
#include "support/test_data.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

// Gives each test one file in the temporary directory, which a later write in the same test
// replaces.
class ScratchFile : public ::testing::Test {
protected:
    // Removing a file that was not written is no error, so tests that fail early end cleanly too.
    void TearDown() override { std::filesystem::remove(path_); }

    // The temporary stream is closed at the end of its statement, so the bytes are on disk before
    // the path is handed out. The path is widened char by char, which is right for ASCII paths.
    std::u16string write(const std::string& bytes)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        const std::string text = path_.string();
        return std::u16string(text.begin(), text.end());
    }

private:
    // The initializer runs when the fixture is constructed for a test, when current_test_info is
    // already set.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("definition_tool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ttx");
};

} // namespace

// Empty columns leave no TAB behind: the long has no length column at all, and the date without a
// sample ends after its type. The u with two dots is written as the single ANSI byte FC.
TEST(DefinitionText, ANewFileStartsWithItsCommentLineThenOneCrLfLinePerRow)
{
    FieldTable table = FieldTable::forNewFile(u"made here");
    table.add({u"Name", u"string", u"20", u"M\u00FCller"});
    table.add({u"Qty", u"long", u"", u"7"});
    table.add({u"Day", u"date", u"", u""});
    EXPECT_EQ(definitionFileBytes(table),
              "; made here\r\nName\tstring\t20\tM\xFCller\r\nQty\tlong\t7\r\nDay\tdate\r\n");
}

// Several keywords can share a type code, so a row has to keep the keyword itself. Going back from
// the code would turn int32 into long.
TEST(OpenDefinitions, EachKeywordComesBackAsItself)
{
    // The list of keywords ends with a null pointer.
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword) {
        // Only a string has a count between its type and its sample; for the other types the third
        // column is already the sample.
        const bool string = keywordToFieldType(*keyword) == FT_STRING;
        const std::u16string line = u"F\t" + std::u16string(*keyword) + (string ? u"\t20" : u"") + u"\ts";
        const FieldRow row = rowOfLine(checkDefinitionLine(line));
        EXPECT_EQ(textOf(row.keyword), *keyword) << "int32 stays int32, not the long of the same code";
        EXPECT_EQ(textOf(row.length), string ? u"20" : u"") << textOf(row.keyword).size();
    }
}

using OpenThenSave = ScratchFile;

TEST_F(OpenThenSave, ReproducesTheFieldsOfEveryFileTheDriverReads)
{
    for (const char* fixture : {"a.ttx", "comments.ttx", "cp1252.ttx", "ctrl_z.ttx", "datetime_before_date.ttx",
                                "duplicates.ttx", "long_lines.ttx", "missing_sample.ttx", "no_final_newline.ttx",
                                "string_counts.ttx", "tab_runs.ttx"}) {
        SCOPED_TRACE(fixture);
        const std::u16string original = fielddef::testing::testDataPathWide(std::string("definitions/fixtures/") + fixture);
        const OpenedDefinitions opened = openDefinitions(original.c_str());
        ASSERT_TRUE(opened.read);
        for (const FieldRow& row : opened.table.rows()) {
            const RowFault expected = isDroppedLine(row) ? RowFault::DroppedLine : RowFault::None;
            EXPECT_EQ(int(judgeRow(row)), int(expected)) << std::string(row.name.Chars(), row.name.Chars() + row.name.Length());
        }
        const std::u16string copy = write(definitionFileBytes(opened.table));
        EXPECT_EQ(fielddef::testing::readBack(copy), fielddef::testing::readBack(original));
    }
}

// Comments, blank lines, lines of spaces and a comment behind a sample all have to survive, so the
// table must carry along text that belongs to no field.
TEST_F(OpenThenSave, WritesTheSameBytesForAFileAsTheToolWritesIt)
{
    const std::string file = "; Orders of the northern region\r\n"
                             "\r\n"
                             "Customer\tstring\t40\tVins et alcools Chevalier\r\n"
                             "   \r\n"
                             "Amount\tcurrency\t12.50 ; in euros\r\n"
                             "  ; the order's own fields\r\n"
                             "LineNumber\tint32\t3\r\n"
                             "Created\tdatetime\t1996-07-04 09:15:00\r\n"
                             "Caf\xE9\tstring\t5;no blank before this comment\r\n"
                             "Signature\tblob\r\n"
                             "; end\r\n"
                             "\r\n";
    // The temporary path string lives until the end of the full expression, long enough for the
    // call.
    const OpenedDefinitions opened = openDefinitions(write(file).c_str());
    ASSERT_TRUE(opened.read);
    EXPECT_TRUE(opened.droppedLines.empty());
    EXPECT_EQ(definitionFileBytes(opened.table), file);
}

TEST_F(OpenThenSave, WritesOtherLinesAsTheToolWritesThem)
{
    struct Case {
        const char* label;
        std::string read, written;
    } cases[] = {
        {"LF line ends become CR LF", "A\tlong\t1\nB\tlong\t2\n", "A\tlong\t1\r\nB\tlong\t2\r\n"},
        {"a last line gets its line end", "A\tlong\t1", "A\tlong\t1\r\n"},
        {"runs of TABs become one", "A\t\tlong\t\t\t1\r\n", "A\tlong\t1\r\n"},
        {"blanks around the columns go", " A \t long\t 1 \r\n", "A\tlong\t1\r\n"},
        {"no TAB after an empty sample", "A\tlong\t\r\n", "A\tlong\r\n"},
        {"the type as the keyword the reader matched", "A\tLONG\t1\r\nB\tstringy\t5\tx\r\n",
         "A\tlong\t1\r\nB\tstring\t5\tx\r\n"},
        {"a string's count as its number", "A\tstring\t+020abc\tx\r\n", "A\tstring\t20\tx\r\n"},
        {"columns after the sample, which the reader ignores, go", "A\tlong\t1\textra\r\n", "A\tlong\t1\r\n"},
        {"lines the reader drops stay as they are", "A\tlong\t1\nB\tinteger\t2\nC  long  3",
         "A\tlong\t1\r\nB\tinteger\t2\r\nC  long  3\r\n"},
        {"nothing after a byte 0x1A, which ends the file", "A\tlong\t1\r\n\x1A; unseen\r\n", "A\tlong\t1\r\n"},
    };
    for (const Case& c : cases) {
        const OpenedDefinitions opened = openDefinitions(write(c.read).c_str());
        ASSERT_TRUE(opened.read) << c.label;
        EXPECT_EQ(definitionFileBytes(opened.table), c.written) << c.label;
    }
}

TEST_F(OpenThenSave, KeepsEachLineTheReaderDropsAsARowInErrorWithTheCheckersWords)
{
    const std::string file = "; comment\r\n"
                             "CustomerId\tinteger\t1001\r\n"
                             "Name\tstring\tSmith\r\n"
                             "City    string    30    Berlin\r\n"
                             "Kept\tlong\t1\r\n"
                             "Zero\tstring\t0\tx\r\n"
                             "Huge\tstring\t1073741823\tx\r\n"
                             "# hash comment\r\n"
                             "\tstring\t5\r\n";
    const std::u16string path = write(file);
    const OpenedDefinitions opened = openDefinitions(path.c_str());
    ASSERT_TRUE(opened.read);
    ASSERT_EQ(opened.table.size(), 8u) << "the field and every dropped line";
    EXPECT_EQ(definitionFileBytes(opened.table), file) << "nothing lost";
    EXPECT_FALSE(opened.table.savable()) << "not while a dropped line stands";

    const checker::FileCheck check = checker::checkFile(path);
    std::vector<DroppedLine> expected;
    for (const checker::CheckedLine& line : check.lines)
        if (line.verdict.kind == LineKind::Dropped)
            expected.push_back({line.number, line.findings.front().message});
    ASSERT_EQ(expected.size(), 7u);
    ASSERT_EQ(opened.droppedLines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(opened.droppedLines[i].number, expected[i].number);
        EXPECT_EQ(opened.droppedLines[i].reason, expected[i].reason) << "line " << expected[i].number;
    }
    for (const FieldRow& row : opened.table.rows())
        EXPECT_EQ(int(judgeRow(row)), int(row.name.View() == u"Kept" ? RowFault::None : RowFault::DroppedLine));
}

TEST_F(OpenThenSave, ReadsUtf8TextAsUtf8AndWritesItInTheAnsiCodePage)
{
    // "Stra\u00DFe" in UTF-8, which the driver would read as "Stra\u00C3\u0178e".
    const OpenedDefinitions opened = openDefinitions(write("\xEF\xBB\xBFStreet\tstring\t30\tStra\xC3\x9F" "e\r\n"
                                                           "; f\xC3\xBCr Bestellungen\r\n"
                                                           "City\tstring\t30\t\xE6\x9D\xB1\xE4\xBA\xAC\r\n")
                                                         .c_str());
    ASSERT_TRUE(opened.read);
    EXPECT_TRUE(opened.readAsUtf8);
    ASSERT_EQ(opened.table.size(), 2u);
    EXPECT_EQ(textOf(opened.table.rows()[0].name), u"Street") << "the byte-order mark is the encoding's, not the name's";
    EXPECT_EQ(textOf(opened.table.rows()[0].sample), u"Stra\u00DFe");
    EXPECT_EQ(textOf(opened.table.linesBefore(1)[0]), u"; f\u00FCr Bestellungen");
    const FieldRow& tokyo = opened.table.rows()[1];
    EXPECT_EQ(textOf(tokyo.droppedLine), u"City\tstring\t30\t\u6771\u4EAC") << "kept whole, for the user to decide";
    EXPECT_EQ(int(judgeRow(tokyo)), int(RowFault::NotAnsi));

    FieldTable written = opened.table;
    written.remove(1);
    EXPECT_EQ(definitionFileBytes(written), "Street\tstring\t30\tStra\xDF" "e\r\n; f\xFCr Bestellungen\r\n");
}

TEST(OpenDefinitions, AFileOfDroppedLinesAloneOpensForThemToBePutRight)
{
    const OpenedDefinitions opened =
        openDefinitions(fielddef::testing::testDataPathWide("definitions/fixtures/rejected_only.ttx").c_str());
    ASSERT_TRUE(opened.read);
    EXPECT_EQ(opened.table.size(), 3u);
    EXPECT_EQ(opened.droppedLines.size(), 3u);
}

TEST(OpenDefinitions, FilesWithoutFields)
{
    for (const char* fixture : {"empty.ttx", "only_comments.ttx", "missing.ttx"}) {
        const OpenedDefinitions opened =
            openDefinitions(fielddef::testing::testDataPathWide(std::string("definitions/fixtures/") + fixture).c_str());
        EXPECT_FALSE(opened.read) << fixture;
        EXPECT_EQ(opened.table.size(), 0u) << fixture;
    }
}
