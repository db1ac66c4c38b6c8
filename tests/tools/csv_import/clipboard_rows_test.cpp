// Rows to and from the clipboard's spreadsheet text.
#include "clipboard_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef::tool;

namespace {

// Each row's cells separated by '|', a dropped line marked '!'.
std::u16string cellsOf(const std::vector<FieldRow>& rows)
{
    std::u16string text;
    for (const FieldRow& row : rows) {
        if (isDroppedLine(row))
            text.append(u"!").append(row.droppedLine.View());
        else
            text.append(row.name.View()).append(u"|").append(row.keyword.View()).append(u"|")
                .append(row.length.View()).append(u"|").append(row.sample.View());
        text.append(u"\n");
    }
    return text;
}

} // namespace

TEST(ClipboardRows, ReadsTheRangesSpreadsheetsCopy)
{
    const struct {
        const char* label;
        std::u16string clipboard;
        std::u16string rows;
    } cases[] = {
        {"four columns, a heading", u"Name\tType\tLength\tSample\r\nCity\tstring\t30\tParis\r\nAmount\tcurrency\t\t1.5\r\n",
         u"City|string|30|Paris\nAmount|currency||1.5\n"},
        {"one column of names", u"City\r\nCountry\r\n", u"City|string|1|\nCountry|string|1|\n"},
        {"a semicolon and a quoted line break", u"Note\tstring\t10\t\"A;\nB\"\r\n", u"Note|string|10|A, B\n"},
        {"a type no keyword", u"City\tstring\t30\r\nCode\tstrng\t5\r\n", u"City|string|30|\n!Code\tstrng\t5\n"},
        {"nothing", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(cellsOf(rowsFromClipboard(c.clipboard)), c.rows);
    }
}

TEST(ClipboardRows, CopiedRowsPasteBackAsThemselves)
{
    const std::vector<FieldRow> rows = rowsFromClipboard(u"City\tstring\t30\tParis\r\nAmount\tcurrency\t\t1.5");
    EXPECT_EQ(clipboardText(rows), u"City\tstring\t30\tParis\r\nAmount\tcurrency\t\t1.5");
    EXPECT_EQ(cellsOf(rowsFromClipboard(clipboardText(rows))), cellsOf(rows));
}
