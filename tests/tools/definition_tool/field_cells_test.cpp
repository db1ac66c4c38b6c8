// The cells a designer edits and the order Tab goes through them.
#include "field_cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace fielddef::tool;

namespace {

// Flattens the place neighbourCell finds into a pair, which EXPECT_EQ can compare with the
// expected list. Nullopt is passed on when Tab has nowhere left to go.
std::optional<std::pair<std::size_t, GridColumn>> step(const FieldTable& table, std::size_t row, GridColumn column,
                                                       bool forward)
{
    const std::optional<CellPlace> next = neighbourCell(table, {row, column}, forward);
    if (!next)
        return std::nullopt;
    return std::pair{next->row, next->column};
}

} // namespace

TEST(FieldCells, TabGoesThroughTheCellsRowAfterRowPastALengthATypeHasNot)
{
    FieldTable table;
    table.add({u"Name", u"string", u"20", u"Smith"});
    table.add({u"Qty", u"long", u"20", u"7"});
    using C = GridColumn;
    const std::vector<std::pair<std::size_t, GridColumn>> forward = {
        {0, C::Name}, {0, C::Type}, {0, C::Length}, {0, C::Sample}, {1, C::Name}, {1, C::Type}, {1, C::Sample}};
    for (std::size_t i = 0; i + 1 < forward.size(); ++i) {
        const auto [row, column] = forward[i];
        EXPECT_EQ(step(table, row, column, true), forward[i + 1]) << "Tab from step " << i;
        EXPECT_EQ(step(table, forward[i + 1].first, forward[i + 1].second, false), forward[i])
            << "Shift+Tab to step " << i;
    }
    EXPECT_EQ(step(table, 1, C::Sample, true), std::nullopt) << "past the last cell";
    EXPECT_EQ(step(table, 0, C::Name, false), std::nullopt) << "before the first";
    EXPECT_EQ(step(table, 1, C::Length, true), (std::pair<std::size_t, GridColumn>{1, C::Sample}))
        << "from a length that is not there";
    EXPECT_EQ(step(table, 0, C::Verdict, true), (std::pair<std::size_t, GridColumn>{1, C::Name}));
    EXPECT_EQ(step(table, 2, C::Name, false), (std::pair<std::size_t, GridColumn>{1, C::Sample}))
        << "from the new row under the last, back into the last";
    EXPECT_EQ(step(table, 2, C::Name, true), std::nullopt);
    EXPECT_EQ(step(FieldTable(), 0, C::Name, false), std::nullopt) << "under no row";
}

TEST(FieldCells, TheVerdictAndALengthOfAnotherTypeAreNotEdited)
{
    // Both rows hold the same length text, so only the keyword can make the answers for Length
    // differ.
    const FieldRow text{u"Name", u"string", u"20", u""};
    const FieldRow number{u"Qty", u"long", u"20", u""};
    EXPECT_TRUE(editable(text, GridColumn::Length));
    EXPECT_FALSE(editable(number, GridColumn::Length));
    EXPECT_FALSE(editable(text, GridColumn::Verdict));
    EXPECT_TRUE(editable(number, GridColumn::Type));
}
