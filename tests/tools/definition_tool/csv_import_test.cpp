// Import: names from the header row, samples and guessed types from the
// first data row.
#include "csv_import.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

using Records = std::vector<std::vector<std::u16string>>;

// The texts of a FieldRow as standard strings, so that a whole row, or a vector of them, is
// compared in one EXPECT_EQ.
struct Row {
    std::u16string name, keyword, length, sample;
    bool operator==(const Row&) const = default;
};

std::vector<Row> imported(std::u16string_view text)
{
    std::vector<Row> rows;
    for (const FieldRow& row : rowsFromCsv(text))
        rows.push_back({textOf(row.name), textOf(row.keyword), textOf(row.length), textOf(row.sample)});
    return rows;
}

} // namespace

TEST(CsvImport, TypesGuessedFromTheFirstDataRow)
{
    // The second record matters too: Price stays a number with 12.50 and 1, and Empty gets the
    // length 1 from its x, though its sample is the empty cell of the first record. Customer takes
    // 15 from Vins et alcools, the longer of its two values.
    const std::u16string text = u"Id,Price,Ordered,Customer,Big,Empty\r\n"
                                u"42,12.50,2024-01-31,Vins et alcools,3000000000,\r\n"
                                u"43,1,2024-02-01,Other,1,x\r\n";
    EXPECT_EQ(imported(text), (std::vector<Row>{
                                  {u"Id", u"long", u"", u"42"},
                                  {u"Price", u"number", u"", u"12.50"},
                                  {u"Ordered", u"date", u"", u"2024-01-31"},
                                  {u"Customer", u"string", u"15", u"Vins et alcools"},
                                  {u"Big", u"number", u"", u"3000000000"}, // beyond a long
                                  {u"Empty", u"string", u"1", u""},
                              }));
}

TEST(CsvImport, GuessesOfSingleSamples)
{
    struct Case {
        std::u16string sample, keyword;
    } cases[] = {
        {u"-7", u"long"},        {u"+7", u"long"},       {u"2147483647", u"long"}, {u"2147483648", u"number"},
        {u"-2147483648", u"long"}, {u"-2147483649", u"number"},
        {u"0.5", u"number"},     {u"1e3", u"number"},    {u"12,50", u"string"},    {u"2024-02-30", u"string"},
        {u"31.01.2024", u"string"}, {u"abc", u"string"}, {u"", u"string"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(guessedRow(u"x", c.sample).keyword), c.keyword) << std::string(c.sample.begin(), c.sample.end());
}

TEST(CsvImport, RecordsQuotedAndSeparated)
{
    struct Case {
        const char* label;
        std::u16string text;
        Records records;
    } cases[] = {
        {"quotes hold separators, quotes and line breaks", u"\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\nx",
         {{u"a,b", u"say \"hi\"", u"two\r\nlines"}, {u"x"}}},
        {"semicolons when the first line has no comma", u"a;b\n1,5;2", {{u"a", u"b"}, {u"1,5", u"2"}}},
        {"TABs likewise", u"a\tb\n1\t2", {{u"a", u"b"}, {u"1", u"2"}}},
        {"a comma wins over the others", u"a;b,c\n", {{u"a;b", u"c"}}},
        {"a CR alone stays in the field", u"a\rb", {{u"a\rb"}}},
        {"only the records asked for", u"a\nb\nc", {{u"a"}, {u"b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvRecords(c.text, 2), c.records) << c.label;
}

TEST(CsvImport, ShortAndEmptyFiles)
{
    EXPECT_TRUE(imported(u"").empty());
    EXPECT_EQ(imported(u"Id,Name"), (std::vector<Row>{{u"Id", u"string", u"1", u""}, {u"Name", u"string", u"1", u""}}))
        << "no data row: empty samples";
    EXPECT_EQ(imported(u"Id,Name\n5"), (std::vector<Row>{{u"Id", u"long", u"", u"5"}, {u"Name", u"string", u"1", u""}}))
        << "a short data row";
}

TEST(CsvImport, TextEncodings)
{
    struct Case {
        const char* label;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "Caf\xC3\xA9", u"Caf\u00E9"},
        {"UTF-8 without", "Caf\xC3\xA9", u"Caf\u00E9"},
        {"ANSI when it is not UTF-8", "Caf\xE9", u"Caf\u00E9"},
        {"UTF-16 with its mark", std::string("\xFF\xFE" "C\0\xE9\0", 6), u"C\u00E9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvText(c.bytes), c.text) << c.label;
}

TEST(CsvImport, TheDefinitionFileOffered)
{
    EXPECT_EQ(textOf(definitionPathFor(u"C:\\data\\orders.csv", u"ttx")), u"C:\\data\\orders.ttx");
    EXPECT_EQ(textOf(definitionPathFor(u"C:\\data.d\\orders", u"ttx")), u"C:\\data.d\\orders.ttx");
}
