// The grid's warnings are fielddef-check's: the tool's findings for the
// rows, and for the comment lines it keeps, equal the checker's for the
// file the tool writes from them.
#include "definition_text.h"
#include "file_check.h"
#include "made_by.h"
#include "row_findings.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

// A finding as the checker's reports show it: line, rule id, words, hint.
using ShownFinding = std::tuple<std::size_t, std::string, std::u16string, std::u16string>;

ShownFinding shown(const checker::Finding& finding, std::size_t line)
{
    return {line, finding.id(), finding.message, finding.hint};
}

struct Row {
    FieldRow row;
    std::vector<std::string> ids; // of the warnings it shows
};

struct Case {
    const char* label;
    bool madeBy; // the comment line of a new file first, as the tool writes one
    std::vector<Row> rows;
    // Comment lines kept from a file Open read, after the rows, and the ids
    // of the warnings the checker gives them.
    std::vector<const char16_t*> keptLines{};
    std::vector<std::string> keptIds{};
};

FieldRow row(const char16_t* name, const char16_t* keyword, const char16_t* length, const std::u16string& sample,
             const char16_t* trailer = u"")
{
    return FieldRow{name, keyword, length, sample.c_str(), trailer};
}

std::vector<Case> cases()
{
    return {
        {"a sample of every type, and two names alike",
         true,
         {
             {row(u"Note", u"string", u"40", std::u16string(51, u'n')), {"sample-too-long"}},
             {row(u"Price", u"currency", u"", u"12,50 EUR"), {"sample-not-number"}},
             {row(u"Count", u"short", u"", u"40000"), {"sample-out-of-range"}},
             {row(u"Active", u"bool", u"", u"Ja"), {"sample-not-truth-value"}},
             {row(u"Day", u"date", u"", u"01/31/2024"), {"sample-not-date"}},
             {row(u"name", u"string", u"10", u"Jones"), {}},
             {row(u"Name", u"string", u"10", u"Miller"), {"duplicate-name"}},
             {row(u"Qty", u"long", u"", u"12.5"), {"sample-not-whole-number"}},
             {row(u"Start", u"time", u"", u"8.30"), {"sample-not-time"}},
             {row(u"Stamp", u"datetime", u"", u"yesterday"), {"sample-not-datetime"}},
             {row(u"Amount", u"currency", u"", u"12.50"), {}},
             // From a line Open read: a comment right after the sample.
             {row(u"Units", u"long", u"", u"7", u"; units"), {"comment-cuts-text"}},
             // From a file of CR-only line ends, read as one line.
             {row(u"Old", u"memo", u"", u"first\rsecond"), {"cr-line-ends"}},
             // In the ANSI code page these are the bytes of UTF-8 text.
             {row(u"Street", u"string", u"30", u"Stra\u00C3\u0178e"), {"utf8-text"}},
         }},
        {"the first line a field whose name begins as a UTF-8 byte-order mark",
         false,
         {{row(u"\u00EF\u00BB\u00BFName", u"string", u"20", u"Smith"), {"utf8-byte-order-mark"}},
          {row(u"City", u"string", u"20", u"Berlin"), {}}}},
        {"the first line a field whose name begins as a UTF-16 byte-order mark",
         false,
         {{row(u"\u00FF\u00FEName", u"string", u"20", u"Smith"), {"utf16-text"}}}},
        {"comment lines of a file saved as UTF-8, some with a CR alone",
         false,
         {{row(u"\u00EF\u00BB\u00BFCustomer", u"string", u"40", u"Chevalier"), {"utf8-byte-order-mark"}},
          {row(u"Active", u"bool", u"", u"Ja"), {"sample-not-truth-value"}}},
         {u"; f\u00C3\u00BCr Bestellungen", u"; first\rsecond"},
         {"utf8-text", "cr-line-ends"}},
    };
}

FieldTable tableOf(const Case& c)
{
    FieldTable table = c.madeBy ? FieldTable::forNewFile(WString(toolMadeBy)) : FieldTable();
    for (const Row& r : c.rows)
        table.add(r.row);
    for (const char16_t* line : c.keptLines)
        table.keepLine(WString(line));
    return table;
}

} // namespace

TEST(TableFindings, AreTheCheckersFindingsForTheFileTheToolWrites)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        const FieldTable table = tableOf(c);
        ASSERT_TRUE(table.savable());
        const TableFindings found = tableFindings(table);
        const std::vector<std::size_t> lines = definitionFileLines(table).rowLines;
        std::vector<ShownFinding> tool;
        for (std::size_t i = 0; i < found.rows.size(); ++i) {
            std::vector<std::string> ids;
            for (const checker::Finding& finding : found.rows[i].warnings) {
                ids.push_back(finding.id());
                tool.push_back(shown(finding, lines[i]));
            }
            EXPECT_EQ(ids, c.rows[i].ids) << "row " << i;
        }
        std::vector<std::string> keptIds;
        for (const checker::Finding& finding : found.otherLines) {
            keptIds.push_back(finding.id());
            EXPECT_EQ(std::count(lines.begin(), lines.end(), finding.line), 0) << finding.id() << " on a row's line";
            tool.push_back(shown(finding, finding.line));
        }
        EXPECT_EQ(keptIds, c.keptIds) << "on the lines the grid does not show";

        fielddef::testing::ScratchDirectory scratch;
        const checker::FileCheck check = checker::checkFile(scratch.write(u"written.ttx", definitionFileBytes(table)));
        std::vector<ShownFinding> file;
        for (const checker::CheckedLine& line : check.lines)
            for (const checker::Finding& finding : line.findings)
                file.push_back(shown(finding, finding.line));
        for (const checker::Finding& finding : check.fileFindings)
            file.push_back(shown(finding, finding.line));
        // The checker lists a line's own findings, then those of the file.
        std::stable_sort(tool.begin(), tool.end());
        std::stable_sort(file.begin(), file.end());
        EXPECT_EQ(tool, file);
    }
}

TEST(TableFindings, ARowTheDriverWouldChangeShowsItsFaultAlone)
{
    FieldTable table;
    table.add(row(u"Note", u"string", u"5", u"semi;colon")); // cut at the ";", and longer than 5
    table.add(row(u"Active", u"bool", u"", u"Ja"));
    const std::vector<RowFindings> rows = tableFindings(table).rows;
    EXPECT_EQ(int(rows[0].fault), int(RowFault::CommentInSample));
    EXPECT_TRUE(rows[0].warnings.empty()) << "an error row shows its error alone";
    EXPECT_EQ(int(rows[1].fault), int(RowFault::None));
    ASSERT_EQ(rows[1].warnings.size(), 1u);
    EXPECT_STREQ(rows[1].warnings[0].id(), "sample-not-truth-value");
}
