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
        EXPECT_EQ(cellsOf(rowsFromClipboard(c.clipboard).rows), c.rows);
    }
}

TEST(ClipboardRows, CopiedRowsPasteBackAsThemselves)
{
    const std::vector<FieldRow> rows = rowsFromClipboard(u"City\tstring\t30\tParis\r\nAmount\tcurrency\t\t1.5").rows;
    EXPECT_EQ(clipboardText(rows), u"City\tstring\t30\tParis\r\nAmount\tcurrency\t\t1.5");
    EXPECT_EQ(cellsOf(rowsFromClipboard(clipboardText(rows)).rows), cellsOf(rows));
}

TEST(ClipboardRows, SaysWhatItDecidedOfTheText)
{
    const struct {
        const char* label;
        std::u16string clipboard;
        std::u16string rows;
        bool namesOnly;
        std::u16string heading;
    } cases[] = {
        {"names alone", u"City\r\nCountry\r\n", u"City|string|1|\nCountry|string|1|\n", true, u""},
        {"names under their heading", u"Name\r\nCity\r\nCountry\r\n", u"City|string|1|\nCountry|string|1|\n", true,
         u"Name"},
        {"a heading in capitals", u"FIELD NAME\r\nCity\r\n", u"City|string|1|\n", true, u"FIELD NAME"},
        {"the tool's own heading in German", u"Feldname\r\nStadt\r\n", u"Stadt|string|1|\n", true, u"Feldname"},
        {"in Japanese", u"\u540D\u524D\r\nCity\r\n", u"City|string|1|\n", true, u"\u540D\u524D"},
        {"a title alone is a field of that name", u"Name\r\n", u"Name|string|1|\n", true, u""},
        {"a title below the first line is a field", u"City\r\nName\r\n", u"City|string|1|\nName|string|1|\n", true,
         u""},
        {"a name that only begins like a title", u"Names of cities\r\nCity\r\n",
         u"Names of cities|string|1|\nCity|string|1|\n", true, u""},
        {"four columns under their headings", u"Name\tType\tLength\tSample\r\nCity\tstring\t30\tParis\r\n",
         u"City|string|30|Paris\n", false, u"Name, Type, Length, Sample"},
        {"four columns", u"City\tstring\t30\tParis\r\n", u"City|string|30|Paris\n", false, u""},
        {"a heading and nothing under it", u"Name\tType\r\n", u"", false, u"Name, Type"},
        {"nothing", u"", u"", false, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const PastedRows pasted = rowsFromClipboard(c.clipboard);
        EXPECT_EQ(cellsOf(pasted.rows), c.rows);
        EXPECT_EQ(pasted.namesOnly, c.namesOnly);
        EXPECT_EQ(pasted.heading, c.heading);
    }
}
