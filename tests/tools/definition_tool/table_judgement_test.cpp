// A row judged again on its own after an edit gets exactly what the whole
// file judged again would give every row, and the rows it names as changed
// are all the rows that did.
#include "field_cells.h"
#include "made_by.h"
#include "row_findings.h"
#include "table_judgement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

using ShownFinding = std::tuple<std::size_t, std::string, std::u16string, std::u16string>;
using ShownRow = std::pair<int, std::vector<ShownFinding>>; // the fault, the warnings

std::vector<ShownFinding> shown(const std::vector<checker::Finding>& findings)
{
    std::vector<ShownFinding> out;
    for (const checker::Finding& finding : findings)
        out.emplace_back(finding.line, finding.id(), finding.message, finding.hint);
    return out;
}

std::vector<ShownRow> shownRows(const TableFindings& found)
{
    std::vector<ShownRow> rows;
    for (const RowFindings& row : found.rows)
        rows.emplace_back(int(row.fault), shown(row.warnings));
    return rows;
}

struct Edit {
    std::size_t row;
    GridColumn cell;
    const char16_t* text;
    bool alone; // judged without the whole file again
};

FieldRow field(const char16_t* name, const char16_t* keyword, const char16_t* length, const char16_t* sample)
{
    return FieldRow{name, keyword, length, sample};
}

struct Case {
    const char* label;
    std::vector<FieldRow> rows;
    std::vector<const char16_t*> keptLines; // after the rows
    std::vector<Edit> edits;
};

std::vector<Case> cases()
{
    return {
        {"names used before, taken, given up and taken by an earlier row",
         {field(u"a", u"string", u"10", u"x"), field(u"b", u"long", u"", u"1"), field(u"A", u"string", u"10", u""),
          field(u"c", u"bool", u"", u"yes"), field(u"B", u"date", u"", u"")},
         {},
         {{0, GridColumn::Name, u"x", true},
          {0, GridColumn::Name, u"B", true},
          {3, GridColumn::Name, u"b", true},
          {1, GridColumn::Name, u"", true},
          {1, GridColumn::Name, u"a", true},
          {4, GridColumn::Name, u"Bee", true}}},
        {"samples that do not read as their types, and a row the reader drops",
         {field(u"Count", u"short", u"", u"4"), field(u"Active", u"bool", u"", u"1")},
         {u"; kept"},
         {{0, GridColumn::Sample, u"40000", true},
          {1, GridColumn::Sample, u"Ja", true},
          {1, GridColumn::Type, u"string", true},
          {1, GridColumn::Length, u"", true},
          {1, GridColumn::Length, u"1", true},
          {0, GridColumn::Sample, u"semi;colon", true}}},
        {"text beyond ASCII typed and taken back",
         {field(u"Street", u"string", u"30", u""), field(u"City", u"string", u"30", u"")},
         {},
         {{0, GridColumn::Sample, u"Stra\u00C3\u0178e", false},
          {1, GridColumn::Sample, u"\u00C3\u00BC", false},
          {0, GridColumn::Sample, u"Strasse", false},
          {1, GridColumn::Sample, u"Ulm", false},
          {1, GridColumn::Sample, u"Ulm an der Donau", true}}},
        {"a comment of the file read as UTF-8 stays said while plain rows change",
         {field(u"Name", u"string", u"20", u""), field(u"name", u"string", u"20", u"")},
         {u"; f\u00C3\u00BCr Bestellungen"},
         {{1, GridColumn::Name, u"Nom", true}, {1, GridColumn::Name, u"NAME", true}}},
        {"a name beyond ASCII anywhere: the platform's collation judges the names",
         {field(u"Stra\u00DFe", u"string", u"20", u""), field(u"Ort", u"string", u"20", u"")},
         {},
         {{1, GridColumn::Name, u"Strasse", false}}},
    };
}

} // namespace

TEST(TableJudgement, AnEditedRowGetsWhatTheWholeFileJudgedAgainGives)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        FieldTable table = FieldTable::forNewFile(WString(toolMadeBy));
        for (const FieldRow& row : c.rows)
            table.add(row);
        for (const char16_t* line : c.keptLines)
            table.keepLine(WString(line));
        TableJudgement judgement;
        judgement.judgeAll(table);
        ASSERT_EQ(shownRows(judgement.findings()), shownRows(tableFindings(table)));
        for (const Edit& edit : c.edits) {
            SCOPED_TRACE("row " + std::to_string(edit.row) + " edited");
            const std::vector<ShownRow> before = shownRows(judgement.findings());
            cellText(table.row(edit.row), edit.cell) = WString(edit.text);
            const TableJudgement::Changed changed = judgement.rowChanged(table, edit.row);
            EXPECT_EQ(!changed.all, edit.alone);

            const TableFindings whole = tableFindings(table);
            const std::vector<ShownRow> after = shownRows(judgement.findings());
            EXPECT_EQ(after, shownRows(whole));
            EXPECT_EQ(shown(judgement.findings().otherLines), shown(whole.otherLines));
            EXPECT_EQ(judgement.savable(), table.savable());
            if (changed.all)
                continue;
            for (std::size_t i = 0; i < after.size(); ++i) {
                const bool named = std::count(changed.rows.begin(), changed.rows.end(), i) > 0;
                EXPECT_TRUE(named || after[i] == before[i]) << "row " << i << " changed unnamed";
            }
        }
    }
}
