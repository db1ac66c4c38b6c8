// "Fix" and "Fix All" put a row in error right with the checker's safe
// fixes, and the row then reads as Open would read its line.
#include "row_fix.h"

#include "definition_text.h"
#include "line_fix.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

FieldRow droppedRow(const char16_t* line)
{
    FieldRow row;
    row.droppedLine = line;
    return row;
}

FieldTable tableOfLines(std::initializer_list<const char16_t*> lines)
{
    FieldTable table;
    for (const char16_t* line : lines)
        table.add(droppedRow(line));
    return table;
}

} // namespace

TEST(RowFix, ARowBecomesWhatItsFixedLineReadsAs)
{
    struct Case {
        const char16_t* line;
        const char* file; // the file written from the row fixed
    };
    const Case cases[] = {
        {u"City    string    30    Berlin", "City\tstring\t30\tBerlin\r\n"},
        {u"Street\tstrnig\t30\tMain St", "Street\tstring\t30\tMain St\r\n"},
        {u"Kunde,string,40,Berlin", "Kunde\tstring\t40\tBerlin\r\n"},
        {u"# a hash comment", "; a hash comment\r\n"}, // a kept line, no longer a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file));
        FieldTable table = tableOfLines({c.line});
        ASSERT_TRUE(fixRow(table, 0));
        EXPECT_EQ(definitionFileBytes(table), c.file);
        EXPECT_FALSE(table.size() == 1 && isDroppedLine(table.row(0))) << "no longer in error";
    }
}

TEST(RowFix, OnlyASafeFixOfARowInErrorIsOffered)
{
    EXPECT_FALSE(safelyFixedLine(FieldRow{u"Id", u"long", u"", u"1"})) << "a field";
    EXPECT_FALSE(safelyFixedLine(droppedRow(u"Name\tstring\tSmith"))) << "no mechanical fix";
    EXPECT_FALSE(safelyFixedLine(droppedRow(u"\"Kunde\"\t\"string\"\t40\t\"Berlin\""))) << "an unsafe fix only";
    ASSERT_TRUE(checker::fixLine(u"\"Kunde\"\t\"string\"\t40\t\"Berlin\"", checker::FixSafety::Unsafe));
    FieldTable table = tableOfLines({u"Name\tstring\tSmith"});
    EXPECT_FALSE(fixRow(table, 0));
    EXPECT_EQ(table.row(0).droppedLine.View(), u"Name\tstring\tSmith") << "left as it was";
}

TEST(RowFix, FixAllFixesEveryRowThatHasASafeFixAndLeavesTheRest)
{
    FieldTable table = tableOfLines({u"# header", u"Name\tstring\tSmith", u"Kunde;string;40;Berlin", u"// note",
                                     u"Title\tvarchar(40)\tManager"});
    EXPECT_EQ(fixAllRows(table), 4u);
    EXPECT_EQ(definitionFileBytes(table), "; header\r\nName\tstring\tSmith\r\nKunde\tstring\t40\tBerlin\r\n; note\r\n"
                                          "Title\tstring\t40\tManager\r\n");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_TRUE(isDroppedLine(table.row(0)));
    EXPECT_FALSE(isDroppedLine(table.row(1)));
    EXPECT_EQ(fixAllRows(table), 0u) << "nothing left to fix";
}
