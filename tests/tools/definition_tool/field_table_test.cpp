// The grid's rows and the edits of its buttons.
#include "field_table.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

// Copies the row names out as plain strings, in row order, so a whole table can be compared in one
// expectation.
std::vector<std::u16string> names(const FieldTable& table)
{
    std::vector<std::u16string> result;
    for (const FieldRow& row : table.rows())
        result.push_back(textOf(row.name));
    return result;
}

// Each row is a long with sample "1" and no length, which reads back as typed, so the table is
// savable until a test spoils a row.
FieldTable tableOf(std::initializer_list<const char16_t*> rowNames)
{
    FieldTable table;
    for (const char16_t* name : rowNames)
        table.add(FieldRow{name, u"long", u"", u"1"});
    return table;
}

} // namespace

TEST(FieldTable, AddRemoveAndMove)
{
    FieldTable table = tableOf({u"a", u"b", u"c"});
    // add returns the new row's index: 3, as three rows stood before it.
    EXPECT_EQ(table.add(FieldRow{u"d", u"long", u"", u""}), 3u);
    EXPECT_TRUE(table.moveUp(3));
    EXPECT_EQ(names(table), (std::vector<std::u16string>{u"a", u"b", u"d", u"c"}));
    EXPECT_FALSE(table.moveUp(0)) << "the first row cannot go up";
    EXPECT_FALSE(table.moveDown(3)) << "the last row cannot go down";
    EXPECT_TRUE(table.moveDown(0));
    EXPECT_EQ(names(table), (std::vector<std::u16string>{u"b", u"a", u"d", u"c"}));
    // Takes "a" out of b, a, d, c.
    table.remove(1);
    table.remove(9); // past the end: nothing
    EXPECT_EQ(names(table), (std::vector<std::u16string>{u"b", u"d", u"c"}));
}

TEST(FieldTable, KeptLinesStayWhereTheyStoodWhileRowsComeGoAndMove)
{
    // The file's order: each kept line before the row that follows it.
    const auto order = [](const FieldTable& table) {
        // The loop runs one past the last row because linesBefore(size()) gives the lines kept
        // after all rows. The row itself is read only while i is below size().
        std::vector<std::u16string> lines;
        for (std::size_t i = 0; i <= table.size(); ++i) {
            for (const WString& line : table.linesBefore(i))
                lines.push_back(textOf(line));
            if (i < table.size())
                lines.push_back(textOf(table.rows()[i].name));
        }
        return lines;
    };
    // The table starts with one kept line, "; made", ahead of any row.
    FieldTable table = FieldTable::forNewFile(u"made");
    table.add(FieldRow{u"a", u"long", u"", u"1"});
    table.keepLine(u"; b and c");
    table.add(FieldRow{u"b", u"long", u"", u"1"});
    table.add(FieldRow{u"c", u"long", u"", u"1"});
    table.keepLine(u"");
    // A copy to compare with later: an inserted row must make the tables differ, and removing it
    // must make them equal again, kept lines included.
    const FieldTable opened = table;
    EXPECT_EQ(order(table), (std::vector<std::u16string>{u"; made", u"a", u"; b and c", u"b", u"c", u""}));

    EXPECT_EQ(table.insert(1, FieldRow{u"new", u"long", u"", u""}), 1u);
    EXPECT_EQ(order(table), (std::vector<std::u16string>{u"; made", u"a", u"; b and c", u"new", u"b", u"c", u""}))
        << "a row put before b comes after the comment before b";
    EXPECT_FALSE(table == opened);
    table.remove(1);
    EXPECT_TRUE(table == opened) << "back as it was";
    // Row 1 is "b" again here, the row directly after the comment.
    table.remove(1);
    EXPECT_EQ(order(table), (std::vector<std::u16string>{u"; made", u"a", u"; b and c", u"c", u""}))
        << "the comment stays when the row after it goes";
    // The comment stays in front of index 1 while "c" and "a" trade places around it, so it now
    // precedes "a".
    EXPECT_TRUE(table.moveUp(1));
    EXPECT_EQ(order(table), (std::vector<std::u16string>{u"; made", u"c", u"; b and c", u"a", u""}))
        << "rows move among the kept lines";
    // The index counts rows only, so "d" gets 2 although three kept lines stand before it in the
    // file.
    EXPECT_EQ(table.add(FieldRow{u"d", u"long", u"", u""}), 2u);
    EXPECT_EQ(order(table), (std::vector<std::u16string>{u"; made", u"c", u"; b and c", u"a", u"", u"d"}))
        << "added after everything";
}

TEST(FieldTable, SavableOnlyWithRowsAllReadAsTyped)
{
    EXPECT_FALSE(FieldTable().savable()) << "a file without a field is refused at logon";
    FieldTable table = tableOf({u"a", u"b"});
    EXPECT_TRUE(table.savable());
    // Editing the cell in place is enough: savable must answer for the row as it is now, and a
    // single bad row refuses the whole table.
    table.row(1).name = u"";
    EXPECT_FALSE(table.savable()) << "one row the driver would drop";
}
