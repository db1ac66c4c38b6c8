// Import: names from the header record, types from every data record,
// samples from the first, every cell as a definition line can hold it.
#include "csv_import.h"
#include "row_findings.h"
#include "definitions/definition_line.h"
#include "platform/text.h"
#include "row_verdict.h"
#include "support/wstring_text.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

struct Row {
    std::u16string name, keyword, length, sample;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << '{';
    for (const std::u16string* cell : {&row.name, &row.keyword, &row.length, &row.sample})
        *out << '\'' << fielddef::toolkit::toUtf8(*cell) << "' ";
    *out << '}';
}

Row rowOf(const FieldRow& row) { return {textOf(row.name), textOf(row.keyword), textOf(row.length), textOf(row.sample)}; }

std::vector<Row> imported(std::u16string_view text)
{
    std::vector<Row> rows;
    for (const FieldRow& row : rowsFromCsv(text))
        rows.push_back(rowOf(row));
    return rows;
}

// A CSV field that holds `cell` as it is.
std::u16string quoted(const std::u16string& cell)
{
    std::u16string field = u"\"";
    for (const char16_t c : cell)
        field += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    return field + u"\"";
}

} // namespace

TEST(CsvImport, TypesFromEveryRowSamplesFromEachColumnsFirstValue)
{
    const std::u16string text = u"Id,Price,Ordered,Customer,Big,Later\r\n"
                                u"42,12.50,2024-01-31,Vins et alcools,3000000000,\r\n"
                                u"43,1,2024-02-01,Other,1,x\r\n";
    EXPECT_EQ(imported(text), (std::vector<Row>{
                                  {u"Id", u"long", u"", u"42"},
                                  {u"Price", u"number", u"", u"12.50"},
                                  {u"Ordered", u"date", u"", u"2024-01-31"},
                                  {u"Customer", u"string", u"15", u"Vins et alcools"},
                                  {u"Big", u"ulong", u"", u"3000000000"}, // beyond a long
                                  {u"Later", u"string", u"1", u"x"},
                              }));
}

TEST(CsvImport, GuessesOfSingleSamples)
{
    struct Case {
        std::u16string sample, keyword;
    } cases[] = {
        {u"-7", u"long"},        {u"+7", u"long"},       {u"2147483647", u"long"}, {u"2147483648", u"ulong"},
        {u"4294967295", u"ulong"}, {u"4294967296", u"number"}, {u"-2147483648", u"long"}, {u"-2147483649", u"number"},
        {u"9007199254740992", u"number"}, {u"9007199254740993", u"string"}, {u"12345678901234567890123", u"string"},
        {u"0.5", u"number"},     {u"1e3", u"number"},    {u"12,50", u"number"},    {u"2024-02-30", u"string"},
        {u"31.01.2024", u"date"}, {u"31.02.2024", u"string"}, {u"abc", u"string"}, {u"", u"string"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(guessedRow(u"x", {c.sample}).keyword), c.keyword) << std::string(c.sample.begin(), c.sample.end());
}

TEST(CsvImport, EveryValueOfAColumnDecidesItsType)
{
    struct Case {
        const char* label;
        std::vector<std::u16string> values;
        Row row;
    } cases[] = {
        {"whole numbers", {u"42", u"-7", u"+3"}, {u"x", u"long", u"", u"42"}},
        {"long and number give number", {u"42", u"12.50", u"1e3"}, {u"x", u"number", u"", u"42"}},
        {"a whole number beyond long makes a ulong", {u"1", u"2147483648"}, {u"x", u"ulong", u"", u"1"}},
        {"and with a negative one a number", {u"-1", u"2147483648"}, {u"x", u"number", u"", u"-1"}},
        {"dates", {u"2024-01-31", u"2024-02-29"}, {u"x", u"date", u"", u"2024-01-31"}},
        {"date and datetime give datetime", {u"2024-01-31", u"2024-01-31 08:30"}, {u"x", u"datetime", u"", u"2024-01-31"}},
        {"datetimes with seconds and in the T form", {u"2024-01-31 08:30:15", u"2024-01-31T23:59"},
         {u"x", u"datetime", u"", u"2024-01-31 08:30:15"}},
        {"times with and without seconds", {u"08:30", u"14:30:15"}, {u"x", u"time", u"", u"08:30"}},
        {"truth values in any case", {u"true", u"No", u"YES", u"false"}, {u"x", u"bool", u"", u"true"}},
        {"0 and 1 among truth values", {u"1", u"yes", u"0"}, {u"x", u"bool", u"", u"1"}},
        {"0 and 1 alone are numbers", {u"0", u"1"}, {u"x", u"long", u"", u"0"}},
        {"a leading zero keeps a postcode a string", {u"08123", u"10115"}, {u"x", u"string", u"5", u"08123"}},
        {"and a code of two digits", {u"5", u"00"}, {u"x", u"string", u"2", u"5"}},
        {"and behind a sign", {u"-007"}, {u"x", u"string", u"4", u"-007"}},
        {"a zero before the point is no leading zero", {u"0", u"0.5", u"-0.25"}, {u"x", u"number", u"", u"0"}},
        {"a time's leading zero is its own", {u"08:05"}, {u"x", u"time", u"", u"08:05"}},
        {"a date and a time share no type", {u"2024-01-31", u"08:30"}, {u"x", u"string", u"10", u"2024-01-31"}},
        {"a number and a word", {u"42", u"abc"}, {u"x", u"string", u"3", u"42"}},
        {"a decimal comma is the driver's point", {u"12,50"}, {u"x", u"number", u"", u"12.50"}},
        {"the longest value gives the length", {u"ab", u"abcdef", u"abc"}, {u"x", u"string", u"6", u"ab"}},
        {"empty cells decide nothing", {u"", u"42", u""}, {u"x", u"long", u"", u"42"}},
        {"a column of empty cells is a string of 1", {u"", u""}, {u"x", u"string", u"1", u""}},
        {"no data record at all", {}, {u"x", u"string", u"1", u""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowOf(guessedRow(u"x", c.values)), c.row) << c.label;
}

TEST(CsvImport, CellsALineCannotHoldAreChangedSoThatTheReaderReadsThemAsShown)
{
    struct Case {
        const char* label;
        std::u16string cell, held;
    } cases[] = {
        {"a line break inside quotes", u"two\r\nlines", u"two lines"},
        {"with the spaces around it", u"Once upon \n a time", u"Once upon a time"},
        {"a CR alone, and line breaks in a row", u"a\r\r\n\nb", u"a b"},
        {"a TAB would split the line", u"a\tb", u"a b"},
        {"NUL and end-of-file bytes would end it early", u"x\x1Ay" + std::u16string(1, u'\0') + u"z", u"x y z"},
        {"a semicolon would start a comment", u"a;b", u"a,b"},
        {"a character the ANSI code page lacks", u"\u65E5\u672C", u"??"},
        {"the code page's own characters stay", u"Caf\u00E9 \u20AC5", u"Caf\u00E9 \u20AC5"},
        {"blanks at the ends go, as the reader trims them", u" \u00A0padded\t ", u"padded"},
        {"a quote is an ordinary character", u"37\u00B036'37.8\"N", u"37\u00B036'37.8\"N"},
    };
    for (const Case& c : cases) {
        const std::u16string csv = quoted(c.cell) + u"," + quoted(c.cell) + u"\r\n" + quoted(c.cell) + u",x\r\n";
        // The cell as the header's name, as a sample, and as a string's only value.
        const std::vector<FieldRow> rows = rowsFromCsv(csv);
        ASSERT_EQ(rows.size(), 2u) << c.label;
        EXPECT_EQ(textOf(rows[0].name), c.held) << c.label;
        EXPECT_EQ(textOf(rows[0].sample), c.held) << c.label;
        for (const FieldRow& row : rows)
            EXPECT_EQ(judgeRow(row), RowFault::None) << c.label << ": the reader reads the row as shown";
    }
}

TEST(CsvImport, ALineLongerThanTheReaderReadsIsShortened)
{
    struct Case {
        const char* label;
        std::u16string name, value;
        std::size_t nameLength, sampleLength;
        std::u16string length;
    } cases[] = {
        // "Notes\tstring\t2000\t" is 18 bytes.
        {"the sample", u"Notes", std::u16string(2000, u'x'), 5, maxDefinitionLineBytes - 18, u"2000"},
        {"and blanks before the cut", u"Notes", std::u16string(1004, u'x') + u"  " + std::u16string(100, u'y'), 5, 1004,
         u"1106"},
        // "\tstring\t1" is 9 bytes: a line without a sample ends at its length.
        {"the name, when the sample is gone", std::u16string(1500, u'n'), u"", maxDefinitionLineBytes - 9, 0, u"1"},
    };
    for (const Case& c : cases) {
        const FieldRow row = guessedRow(c.name, {c.value});
        EXPECT_EQ(std::size_t(row.name.Length()), c.nameLength) << c.label;
        EXPECT_EQ(std::size_t(row.sample.Length()), c.sampleLength) << c.label;
        EXPECT_EQ(textOf(row.length), c.length) << c.label << ": the longest value";
        EXPECT_EQ(judgeRow(row), RowFault::None) << c.label;
    }
}

TEST(CsvImport, HeaderCellsWithNothingInThem)
{
    EXPECT_EQ(imported(u"Id,,\u00A0\r\n1,x,\r\n2,,\r\n"),
              (std::vector<Row>{{u"Id", u"long", u"", u"1"}, {u"Column2", u"string", u"1", u"x"}}))
        << "named by their number, or left out when empty throughout";
    EXPECT_TRUE(imported(u",,\r\n,,\r\n").empty()) << "no column at all";
}

TEST(CsvImport, ShortAndEmptyFiles)
{
    EXPECT_TRUE(imported(u"").empty());
    EXPECT_EQ(imported(u"Id,Name"), (std::vector<Row>{{u"Id", u"string", u"1", u""}, {u"Name", u"string", u"1", u""}}))
        << "no data row: strings without samples";
    EXPECT_EQ(imported(u"Id,Name\n5"), (std::vector<Row>{{u"Id", u"long", u"", u"5"}, {u"Name", u"string", u"1", u""}}))
        << "a short data row";
    EXPECT_EQ(imported(u"Id\n5,extra"), (std::vector<Row>{{u"Id", u"long", u"", u"5"}})) << "a cell beyond the header";
}

TEST(CsvImport, TheDefinitionFileOffered)
{
    struct Case {
        const char* label;
        std::u16string csv, offered;
    } cases[] = {
        {"Windows path", u"C:\\data\\orders.csv", u"C:\\data\\orders.ttx"},
        {"a dot in a directory only", u"C:\\data.d\\orders", u"C:\\data.d\\orders.ttx"},
        {"POSIX path", u"/home/ann/orders.v2.csv", u"/home/ann/orders.v2.ttx"},
        {"a name alone", u"orders.csv", u"orders.ttx"},
        {"a drive-relative name", u"D:orders.csv", u"D:orders.ttx"},
        {"a directory longer than 255 characters is kept whole",
         u"C:\\" + std::u16string(300, u'd') + u"\\orders.csv", u"C:\\" + std::u16string(300, u'd') + u"\\orders.ttx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(definitionPathFor(c.csv.c_str(), u"ttx")), c.offered) << c.label;
}

// The local forms of spreadsheets and database dumps, each column decided
// as a whole, its sample written so that the checker accepts it.
TEST(CsvImport, LocalFormsBecomeTheDriversTypesAndSamples)
{
    struct Case {
        const char* label;
        std::u16string csv; // a column x, and others that give the file's hints
        Row row;
        std::u16string why; // a part of the line on column x; empty: no line
    } cases[] = {
        {"decimal commas", u"x\n\"1234,5\"\n\"-1,5\"\n", {u"x", u"number", u"", u"1234.5"}, u"decimal commas"},
        {"thousands and a decimal comma", u"x\n\"1.234,50\"\n\"2,5\"\n", {u"x", u"number", u"", u"1234.50"}, u"thousands separators"},
        {"1,234 alone is open: the other values decide", u"x\n\"1,234\"\n\"1,5\"\n", {u"x", u"number", u"", u"1.234"}, u"decimal commas"},
        {"or the other columns", u"x,y\n\"1,234\",\"2.5\"\n", {u"x", u"long", u"", u"1234"}, u"as the other columns show"},
        {"or the ';' separator", u"x;y\n1,234;a\n", {u"x", u"number", u"", u"1.234"}, u"as the ';' separator suggests"},
        {"dollars", u"x\n\"$1,234.50\"\n($12.00)\n", {u"x", u"currency", u"", u"1234.50"}, u"$ sign"},
        {"euros after the amount", u"x;y\n12,50 \u20AC;a\n-3 \u20AC;b\n", {u"x", u"currency", u"", u"12.50"}, u"\u20AC sign"},
        {"a currency code", u"x\nEUR 12.50\n", {u"x", u"currency", u"", u"12.50"}, u"EUR code"},
        {"a sign before the symbol", u"x\n-\u00A33.20\n", {u"x", u"currency", u"", u"-3.20"}, u"\u00A3 sign"},
        {"parentheses for a negative amount", u"x\n($12.00)\n", {u"x", u"currency", u"", u"-12.00"}, u"parentheses"},
        {"percentages divided by 100", u"x\n15%\n\"12,5 %\"\n", {u"x", u"number", u"", u"0.15"}, u"percentages"},
        {"German dates", u"x\n31.12.2024\n01.02.2024\n", {u"x", u"date", u"", u"2024-12-31"}, u"day-first dates (row 2"},
        {"two-digit years", u"x\n31.12.24\n", {u"x", u"date", u"", u"2024-12-31"}, u"two-digit years"},
        {"US dates", u"x\n12/31/24\n01/02/2024\n", {u"x", u"date", u"", u"2024-12-31"}, u"month-first dates (row 2"},
        {"a later value decides the order", u"x\n01/02/2024\n13/02/2024\n", {u"x", u"date", u"", u"2024-02-01"},
         u"day-first dates (row 3"},
        {"nothing decides: the ';' suggests day-first", u"x;y\n01/02/2024;a\n", {u"x", u"date", u"", u"2024-02-01"},
         u"day-first dates, as the ';' separator suggests"},
        {"nothing decides: month-first", u"x\n01/02/2024\n", {u"x", u"date", u"", u"2024-01-02"}, u"month-first dates"},
        {"an option decides", u"x;y\n01/02/2024;a\n", {u"x", u"date", u"", u"2024-01-02"}, u"month-first dates, as chosen"},
        {"year first with slashes and a time", u"x\n2015/01/01 01:00:00\n", {u"x", u"datetime", u"", u"2015-01-01 01:00:00"},
         u"sample written as"},
        {"month names", u"x\nJan 1 2000\n", {u"x", u"date", u"", u"2000-01-01"}, u"month names"},
        {"fractional seconds", u"x\n2024-01-01 10:00:00.000\n", {u"x", u"datetime", u"", u"2024-01-01 10:00:00"},
         u"fractions of seconds"},
        {"a time zone", u"x\n2024-01-31T10:00:00Z\n", {u"x", u"datetime", u"", u"2024-01-31 10:00:00"}, u"time zones"},
        {"AM and PM", u"x\n08:30:00 AM\n02:05 PM\n", {u"x", u"time", u"", u"08:30:00"}, u"AM and PM"},
        {"WAHR and FALSCH", u"x\nWAHR\nFALSCH\n", {u"x", u"bool", u"", u"true"}, u"'WAHR' and 'FALSCH'"},
        {"VRAI/FAUX, VERO/FALSO, VERDADERO", u"x\nFAUX\nVRAI\nvero\nfalso\nVERDADERO\n", {u"x", u"bool", u"", u"false"},
         u"truth values"},
        {"ja/nein, oui/non, s\u00ED/no, sim/n\u00E3o, tak/nie, ja/nee", u"x\nja\nnein\noui\nnon\ns\u00ED\nno\nsim\nn\u00E3o\ntak\nnie\nnee\n",
         {u"x", u"bool", u"", u"true"}, u"truth values"},
        {"Y and N", u"x\nY\nN\n", {u"x", u"bool", u"", u"true"}, u"truth values"},
        {"PostgreSQL's t and f", u"x\nf\nt\n", {u"x", u"bool", u"", u"false"}, u"'t' and 'f'"},
        {"PostgreSQL's offset of hours", u"x\n2024-01-31 10:00:00.25+01\n", {u"x", u"datetime", u"", u"2024-01-31 10:00:00"},
         u"time zones"},
        {"x and empty is no truth value", u"x\nx\n\n", {u"x", u"string", u"1", u"x"}, u""},
        {"missing-value markers decide nothing", u"x\nNULL\n\\N\nNA\nN/A\n#N/A\n-\n12\n", {u"x", u"long", u"", u"12"},
         u"'NULL' read as empty, sample from row 8"},
        {"and are never the sample", u"x\nNULL\nabc\n", {u"x", u"string", u"3", u"abc"}, u"sample from row 3"},
        {"beyond long: ulong", u"x\n3000000000\n1\n", {u"x", u"ulong", u"", u"3000000000"}, u"above 2147483647"},
        {"beyond ulong: number", u"x\n9007199254740992\n", {u"x", u"number", u"", u"9007199254740992"}, u"beyond long"},
        {"beyond a double's digits: string", u"x\n9007199254740993\n", {u"x", u"string", u"16", u"9007199254740993"},
         u"digits beyond what a number holds exactly (row 2"},
        {"a word among numbers", u"x\n1\n2\nn/v\n", {u"x", u"string", u"3", u"1"}, u"row 4: 'n/v' is not a number"},
        {"leading zeros", u"x\n5\n0123\n", {u"x", u"string", u"4", u"5"}, u"leading zeros in row 3"},
        {"the driver's own forms need no word", u"x\n12.50\n", {u"x", u"number", u"", u"12.50"}, u""},
    };
    for (const Case& c : cases) {
        ImportChoices choices;
        if (std::string_view(c.label) == "an option decides")
            choices.dateOrder = DateOrder::MonthFirst;
        CsvImport imported = importCsvText(c.csv, choices);
        ASSERT_GE(imported.table.size(), 1u) << c.label;
        EXPECT_EQ(rowOf(imported.table.row(0)), c.row) << c.label;
        for (const RowFindings& findings : tableFindings(imported.table).rows) {
            EXPECT_EQ(findings.fault, RowFault::None) << c.label;
            EXPECT_TRUE(findings.warnings.empty()) << c.label << ": the checker accepts every sample";
        }
        const auto line = std::find_if(imported.decisions.begin(), imported.decisions.end(),
                                       [](const std::u16string& d) { return d.starts_with(u"x: "); });
        if (c.why.empty()) {
            EXPECT_EQ(line, imported.decisions.end()) << c.label;
        } else {
            ASSERT_NE(line, imported.decisions.end()) << c.label;
            EXPECT_NE(line->find(c.why), std::u16string::npos) << c.label << ": " << fielddef::toolkit::toUtf8(*line);
        }
    }
}

TEST(CsvImport, NoTextRefused)
{
    struct Case {
        const char* label;
        std::string bytes;
        std::u16string what; // a part of it
    } cases[] = {
        {"a workbook of today", std::string("PK\x03\x04\x14\0\x06\0", 8), u"ZIP archive"},
        {"an old workbook", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", u"OLE compound file"},
        {"a PDF", "%PDF-1.7\n", u"PDF"},
        {"NUL bytes", std::string("Id,Name\n1\0,x\n", 13), u"NUL bytes"},
    };
    for (const Case& c : cases) {
        const CsvImport imported = importCsvBytes(c.bytes);
        EXPECT_EQ(imported.outcome, CsvImport::Outcome::NotText) << c.label;
        EXPECT_NE(imported.notText.find(c.what), std::u16string::npos) << c.label;
    }
    ImportChoices utf16;
    utf16.encoding = TextEncoding::Utf16LittleEndian;
    EXPECT_EQ(importCsvBytes(cases[0].bytes, utf16).outcome, CsvImport::Outcome::NotText)
        << "a workbook is none, whatever the encoding said";
    EXPECT_EQ(importCsvBytes(std::string("\xFF\xFEI\0d\0\n\0" "5\0", 10)).outcome, CsvImport::Outcome::Imported)
        << "the NULs of UTF-16 are text";
    const CsvImport unmarked = importCsvBytes(std::string("I\0d\0\n\0" "5\0\n\0", 10));
    EXPECT_EQ(unmarked.outcome, CsvImport::Outcome::Imported) << "UTF-16 without its mark too";
    EXPECT_EQ(unmarked.encoding, TextEncoding::Utf16LittleEndian);
}
