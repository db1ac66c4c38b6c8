// The records of a CSV text: quoting, line ends, the separator.
#include "csv_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef::tool;

namespace {

struct Case {
    const char* label;
    std::u16string text;
    std::vector<CsvRecord> records;
};

// The records of the text given a few characters at a time, as a file's
// stretches come: a quote, a CR LF or the header cut anywhere.
std::vector<CsvRecord> readInStretches(std::u16string_view text, std::size_t stretch)
{
    std::vector<CsvRecord> records;
    CsvRecordReader reader([&records](CsvFields record) { records.emplace_back(record.begin(), record.end()); });
    for (std::size_t at = 0; at < text.size(); at += stretch)
        reader.read(text.substr(at, stretch));
    reader.finish();
    return records;
}

void expectRecords(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(csvRecords(c.text), c.records) << c.label;
        for (const std::size_t stretch : {1, 2, 3, 5})
            EXPECT_EQ(readInStretches(c.text, stretch), c.records) << c.label << ", in stretches of " << stretch;
    }
}

} // namespace

TEST(CsvRecords, RecordsQuotedAndSeparated)
{
    expectRecords({
        {"quotes hold separators, quotes and line breaks", u"\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\nx",
         {{u"a,b", u"say \"hi\"", u"two\r\nlines"}, {u"x"}}},
        {"semicolons when the first line has no comma", u"a;b\n1,5;2", {{u"a", u"b"}, {u"1,5", u"2"}}},
        {"TABs likewise", u"a\tb\n1\t2", {{u"a", u"b"}, {u"1", u"2"}}},
        {"a comma wins over the others", u"a;b,c\n", {{u"a;b", u"c"}}},
        {"a CR alone ends a record", u"a\rb", {{u"a"}, {u"b"}}},
        {"every record", u"a\nb\nc", {{u"a"}, {u"b"}, {u"c"}}},
    });
}

TEST(CsvRecords, QuotesAsPythonsCsvModuleReadsThem)
{
    expectRecords({
        {"a quote inside an unquoted field is an ordinary character", u"a,b\"c,d\ne,f",
         {{u"a", u"b\"c", u"d"}, {u"e", u"f"}}},
        {"and at its end", u"37\u00B036'37.8\"N,Modesto", {{u"37\u00B036'37.8\"N", u"Modesto"}}},
        {"a quote after a space opens nothing", u"a, \"b,c\"", {{u"a", u" \"b", u"c\""}}},
        {"text after the closing quote joins the field", u"\"ab\"cd,e", {{u"abcd", u"e"}}},
        {"a quote after the closing one is ordinary", u"\"a\"b\",c", {{u"ab\"", u"c"}}},
        {"an empty quoted field", u"1,\"\",\"\"", {{u"1", u"", u""}}},
        {"an unclosed quote runs to the end", u"a,\"b\nc", {{u"a", u"b\nc"}}},
        {"line breaks inside quotes as written", u"\"a\rb\",\"c\r\nd\"\r\n", {{u"a\rb", u"c\r\nd"}}},
        {"empty fields at both ends", u",a,\n", {{u"", u"a", u""}}},
    });
}

TEST(CsvRecords, LineEndsAndBlankLines)
{
    expectRecords({
        {"LF", u"a,b\n1,2\n", {{u"a", u"b"}, {u"1", u"2"}}},
        {"CR LF", u"a,b\r\n1,2\r\n", {{u"a", u"b"}, {u"1", u"2"}}},
        {"CR alone", u"a,b\r1,2\r", {{u"a", u"b"}, {u"1", u"2"}}},
        {"mixed", u"a\r\nb\rc\nd", {{u"a"}, {u"b"}, {u"c"}, {u"d"}}},
        {"no line end after the last record", u"a,b\n1,2", {{u"a", u"b"}, {u"1", u"2"}}},
        {"leading blank lines are skipped", u"\r\n  \n\t\r\na,b\n1,2", {{u"a", u"b"}, {u"1", u"2"}}},
        {"empty lines are no records", u"a\n\n1\r\n\r\n2\n\n", {{u"a"}, {u"1"}, {u"2"}}},
        {"a line of spaces after the header is a record", u"a,b\n  \n1,2", {{u"a", u"b"}, {u"  "}, {u"1", u"2"}}},
        {"nothing", u"", {}},
        {"nothing but blank lines", u"\r\n \r\n", {}},
    });
}

TEST(CsvRecords, TheSeparator)
{
    expectRecords({
        {"Excel's sep= line names it", u"sep=;\r\na;b,c\r\n1;2,5\r\n", {{u"a", u"b,c"}, {u"1", u"2,5"}}},
        {"any one character", u"sep=|\na|b;c\n", {{u"a", u"b;c"}}},
        {"a TAB", u"sep=\t\na\tb,c\n", {{u"a", u"b,c"}}},
        {"after blank lines, and before them", u"\r\nsep=;\r\n\r\na;b\r\n", {{u"a", u"b"}}},
        {"only on the first line", u"a\nsep=;\n", {{u"a"}, {u"sep=;"}}},
        {"sep= with more than one character is a header", u"sep=;;\n", {{u"sep=", u"", u""}}},
        {"the one that gives the header most fields", u"Name;Price,EUR;Qty\n", {{u"Name", u"Price,EUR", u"Qty"}}},
        {"separators inside quotes do not count", u"\"Last, First\";Age\n\"Doe, J\";42\n",
         {{u"Last, First", u"Age"}, {u"Doe, J", u"42"}}},
        {"TABs over semicolons when there are more", u"a\tb\tc;d\n", {{u"a", u"b", u"c;d"}}},
        {"semicolons over TABs on a tie", u"a;b\tc\n", {{u"a", u"b\tc"}}},
        {"a comma when there is none", u"Name\nSmith; John\n", {{u"Name"}, {u"Smith; John"}}},
        {"the header decides, not the data", u"a,b\n1;2;3\n", {{u"a", u"b"}, {u"1;2;3"}}},
    });
}
