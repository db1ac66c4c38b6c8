// The empty row under the last one: no row of the table until typed into,
// and a row that Undo takes away once it is.
#include "new_row.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

FieldTable oneField()
{
    FieldTable table = FieldTable::forNewFile(WString(u"made by a test"));
    FieldRow row;
    row.name = u"City";
    row.length = u"30";
    table.add(row);
    return table;
}

} // namespace

TEST(NewRow, IsShownButIsNoRowOfTheTableWhileEmpty)
{
    const FieldTable table = oneField();
    NewRow newRow;
    EXPECT_EQ(newRow.shownRows(table), 1u);
    EXPECT_EQ(newRow.open(table), 1u) << "after the last row";
    EXPECT_TRUE(newRow.isAt(table, 1));
    EXPECT_FALSE(newRow.isAt(table, 0));
    EXPECT_EQ(newRow.shownRows(table), 2u);
    EXPECT_TRUE(table == oneField()) << "nothing to save, nothing in error, nothing counted";
    EXPECT_TRUE(table.savable());
    newRow.close();
    EXPECT_FALSE(newRow.isOpen());
    EXPECT_EQ(newRow.shownRows(table), 1u);
}

TEST(NewRow, TypedIntoBecomesTheLastRowAndUndoTakesItAway)
{
    FieldTable table = oneField();
    TableHistory history;
    NewRow newRow;
    newRow.open(table);
    ASSERT_EQ(newRow.take(table, history), 1u);
    EXPECT_FALSE(newRow.isOpen());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.row(1) == rowForNewField()) << "a row as Add makes it";
    EXPECT_EQ(table.row(1).length.View(), u"20");
    EXPECT_FALSE(table.savable()) << "a row like any other: its empty name is an error now";
    const std::optional<FieldTable> before = history.undo(table);
    ASSERT_TRUE(before.has_value());
    EXPECT_TRUE(*before == oneField()) << "no empty field left behind";
}
