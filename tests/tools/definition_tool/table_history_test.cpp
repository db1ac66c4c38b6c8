// Undo and Redo step through every change, many levels deep, and a change
// after an Undo ends what can be redone.
#include "table_history.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

FieldTable tableOf(std::size_t rows)
{
    FieldTable table;
    for (std::size_t i = 0; i < rows; ++i) {
        FieldRow row;
        row.name = WString(u"F") + NumberToText(std::int32_t(i), 10);
        table.add(row);
    }
    return table;
}

} // namespace

TEST(TableHistory, UndoesAndRedoesEveryChangeInTurn)
{
    TableHistory history;
    FieldTable table = tableOf(0);
    for (std::size_t rows = 1; rows <= 50; ++rows) {
        history.record(table);
        table = tableOf(rows);
    }
    for (std::size_t rows = 50; rows > 0; --rows) {
        std::optional<FieldTable> before = history.undo(table);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->size(), rows - 1);
        table = std::move(*before);
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(table));
    for (std::size_t rows = 1; rows <= 3; ++rows) {
        std::optional<FieldTable> after = history.redo(table);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->size(), rows);
        table = std::move(*after);
    }
    history.record(table);
    table = tableOf(9);
    EXPECT_FALSE(history.canRedo()) << "a new change ends what was undone";
    EXPECT_TRUE(history.undo(table) == std::optional<FieldTable>(tableOf(3)));
}

TEST(TableHistory, AStepWithdrawnIsNoStepOfUndo)
{
    TableHistory history;
    history.record(tableOf(1));
    history.record(tableOf(2)); // the change it was for was taken back
    history.withdraw();
    EXPECT_TRUE(history.undo(tableOf(2)) == std::optional<FieldTable>(tableOf(1)));
    EXPECT_FALSE(history.canUndo());
    history.withdraw(); // nothing left: nothing happens
    EXPECT_FALSE(history.canUndo());
}
