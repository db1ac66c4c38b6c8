#include "definitions/definition_line.h"

#include "support/wstring_text.h"

#include <gtest/gtest.h>

using fielddef::checkDefinitionLine;
using fielddef::FieldType;
using fielddef::LineFault;
using fielddef::LineKind;
using fielddef::LineVerdict;
using fielddef::testing::textOf;

namespace {

// One line and its expected verdict. For a string the length is in bytes with the terminator, 2 x
// n + 2 for a count of n, and for the other types it is 0. Rows that expect no field leave name
// and sample null.
struct Case {
    const char* row;
    const char16_t* line;
    LineKind kind;
    LineFault fault;
    const char16_t* name;
    FieldType type;
    std::int32_t length;
    const char16_t* sample;
};

// Compares one verdict with its row. The row text is added to every message, since the loops in
// the tests give no other hint of which case failed.
void check(const Case& c)
{
    const LineVerdict verdict = checkDefinitionLine(c.line);
    // A failed ASSERT leaves this function but not the calling test, so the remaining rows still
    // run.
    ASSERT_EQ(verdict.kind, c.kind) << c.row;
    EXPECT_EQ(verdict.fault, c.fault) << c.row;
    // Must come before the comparisons below: name and sample are null in the other rows and
    // cannot be compared as strings.
    if (verdict.kind != LineKind::Field)
        return;
    EXPECT_EQ(textOf(verdict.accepted.field.name), c.name) << c.row;
    EXPECT_EQ(verdict.accepted.field.type, c.type) << c.row;
    EXPECT_EQ(verdict.accepted.field.length, c.length) << c.row;
    EXPECT_EQ(textOf(verdict.accepted.sample), c.sample) << c.row;
}

} // namespace

// A run of TABs counts as one separator, and TABs at either end of the line separate nothing.
// Blanks, among them the carriage return, are trimmed around a column but kept inside it.
TEST(DefinitionLine, ColumnsAndTheirSeparators)
{
    // The lengths follow from the counts: 20 gives 2 x 20 + 2 = 42, 3 gives 8 and 30 gives 62. In
    // the last row the TAB run hides the empty column, so 20 becomes the count and the sample is
    // empty.
    const Case cases[] = {
        {"string with count and sample", u"Name\tstring\t20\tSmith", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 42, u"Smith"},
        {"currency with sample", u"Amount\tCurrency\t12.50", LineKind::Field, LineFault::None, u"Amount", fielddef::FT_CURRENCY, 0, u"12.50"},
        {"no sample column", u"Amount\tcurrency", LineKind::Field, LineFault::None, u"Amount", fielddef::FT_CURRENCY, 0, u""},
        {"string without sample", u"Code\tstring\t3", LineKind::Field, LineFault::None, u"Code", fielddef::FT_STRING, 8, u""},
        {"TAB runs collapse", u"Qty\t\tlong\t\t7", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"leading and trailing TABs", u"\t\tQty\tlong\t7\t\t", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"blanks around columns", u"  Qty \t long \t 7 \r", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"columns after the sample are ignored", u"Qty\tlong\t7\textra\tmore", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"blank inside the sample stays", u"City\tstring\t30\tNew York", LineKind::Field, LineFault::None, u"City", fielddef::FT_STRING, 62, u"New York"},
        {"Unicode blanks trim", u"\u3000Qty\u00A0\tlong\t\u20077\u202F", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"U+0085 is not blank", u"Qty\tlong\t\u00857", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"\u00857"},
        // An empty column cannot be written: the next non-empty one moves up.
        {"empty count column takes the sample", u"Name\tstring\t\t20", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 42, u""},
    };
    for (const Case& c : cases)
        check(c);
}

// The semicolon takes effect before the columns are split, so it can shorten any of them.
TEST(DefinitionLine, Comments)
{
    // In the last row "2;0" leaves the count 2, hence the length 2 x 2 + 2 = 6, and the sample is
    // lost with the comment. In the row before it the type is reduced to "lo", which begins with
    // no keyword.
    const Case cases[] = {
        {"comment after the sample", u"Qty\tlong\t7 ;units", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"7"},
        {"comment line", u";Qty\tlong\t7", LineKind::Comment, LineFault::None, nullptr, 0, 0, nullptr},
        {"indented comment line", u" \t; note", LineKind::Comment, LineFault::None, nullptr, 0, 0, nullptr},
        {"a sample never holds a semicolon", u"Note\tstring\t10\tsemi;colon", LineKind::Field, LineFault::None, u"Note", fielddef::FT_STRING, 22, u"semi"},
        {"comment cuts the type", u"Qty\tlo;ng\t7", LineKind::Dropped, LineFault::UnknownType, nullptr, 0, 0, nullptr},
        {"comment cuts the count", u"Name\tstring\t2;0\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 6, u""},
    };
    for (const Case& c : cases)
        check(c);
}

// Blank lines and dropped lines are kept apart: a blank line has no fault, while a dropped one
// names the first reason found.
TEST(DefinitionLine, RejectedLines)
{
    // A leading TAB does not stand for an empty name. In "\tlong\t7" the columns move up, "long"
    // becomes the name and "7" the type, and so the fault is UnknownType. A type column of blanks
    // with nothing after it counts as no second column, which gives NoTab.
    const Case cases[] = {
        {"empty", u"", LineKind::Blank, LineFault::None, nullptr, 0, 0, nullptr},
        {"blanks only", u" \t\r ", LineKind::Blank, LineFault::None, nullptr, 0, 0, nullptr},
        {"space instead of TAB", u"Qty long 7", LineKind::Dropped, LineFault::NoTab, nullptr, 0, 0, nullptr},
        {"name only", u"Qty", LineKind::Dropped, LineFault::NoTab, nullptr, 0, 0, nullptr},
        {"unknown type", u"Qty\tinteger\t7", LineKind::Dropped, LineFault::UnknownType, nullptr, 0, 0, nullptr},
        {"empty type after the name", u"Qty\t \t", LineKind::Dropped, LineFault::NoTab, nullptr, 0, 0, nullptr},
        {"empty name: the type is taken as the name", u"\tlong\t7", LineKind::Dropped, LineFault::UnknownType, nullptr, 0, 0, nullptr},
        {"blank name", u"\u00A0\tlong\t7", LineKind::Dropped, LineFault::UnknownType, nullptr, 0, 0, nullptr},
    };
    for (const Case& c : cases)
        check(c);
}

// The count is read as an optional sign and the digits up to the first other character. Without
// digits it counts as zero, so "Smith" and "+" fail as "0" does; a count column that is absent
// altogether has a fault of its own.
TEST(DefinitionLine, StringCounts)
{
    // The limit in numbers: 2 x 1073741822 + 2 = 2147483646 still fits, while one more gives
    // 2147483648, just above the largest signed 32-bit value 2147483647. A count with far more
    // digits must give the same fault and not wrap round to a small number.
    const Case cases[] = {
        {"count missing: the sample is read as the count", u"Name\tstring\tSmith", LineKind::Dropped, LineFault::NonPositiveCount, nullptr, 0, 0, nullptr},
        {"no count column", u"Name\tstring", LineKind::Dropped, LineFault::MissingCount, nullptr, 0, 0, nullptr},
        {"zero", u"Name\tstring\t0\tx", LineKind::Dropped, LineFault::NonPositiveCount, nullptr, 0, 0, nullptr},
        {"negative", u"Name\tstring\t-5\tx", LineKind::Dropped, LineFault::NonPositiveCount, nullptr, 0, 0, nullptr},
        {"minus zero", u"Name\tstring\t-0\tx", LineKind::Dropped, LineFault::NonPositiveCount, nullptr, 0, 0, nullptr},
        {"sign alone", u"Name\tstring\t+\tx", LineKind::Dropped, LineFault::NonPositiveCount, nullptr, 0, 0, nullptr},
        {"digits stop at a letter", u"Name\tstring\t20abc\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 42, u"x"},
        {"plus sign", u"Name\tstring\t+3\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 8, u"x"},
        {"leading zeros", u"Name\tstring\t007\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 16, u"x"},
        {"one", u"Name\tstring\t1\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 4, u"x"},
        {"decimal point stops the digits", u"Name\tstring\t2.9\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 6, u"x"},
        // 2 x n + 2 must fit a signed 32-bit length.
        {"largest count", u"Name\tstring\t1073741822\tx", LineKind::Field, LineFault::None, u"Name", fielddef::FT_STRING, 2147483646, u"x"},
        {"one past the largest", u"Name\tstring\t1073741823\tx", LineKind::Dropped, LineFault::CountTooLarge, nullptr, 0, 0, nullptr},
        {"beyond 32 bits", u"Name\tstring\t99999999999999999999\tx", LineKind::Dropped, LineFault::CountTooLarge, nullptr, 0, 0, nullptr},
        {"other types read no count", u"Qty\tlong\t0\tx", LineKind::Field, LineFault::None, u"Qty", fielddef::FT_INT32, 0, u"0"},
        {"memo reads no count", u"Text\tmemo\t20\tx", LineKind::Field, LineFault::None, u"Text", fielddef::FT_MEMO, 0, u"20"},
    };
    for (const Case& c : cases)
        check(c);
}

// The comment keeps its semicolon and runs to the end of the line, TABs and further semicolons
// included; blanks before it are left out. A line without one gives empty text.
TEST(DefinitionLine, TheCommentRunsFromTheFirstSemicolon)
{
    const struct {
        const char* row;
        const char16_t* line;
        std::u16string comment;
    } cases[] = {
        {"none", u"Qty\tlong\t7", u""},
        {"after the sample", u"Qty\tlong\t7 ; units; more", u"; units; more"},
        {"inside the name", u"Q;ty\tlong\t7", u";ty\tlong\t7"},
        {"a comment line", u"  ;note", u";note"},
    };
    // Kind and fault are not compared here; the comment is expected even where the cut leaves too
    // little for a field, as in "Q;ty".
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(checkDefinitionLine(c.line).comment), c.comment) << c.row;
}

TEST(DefinitionLine, SeparatorsAreFoundAmongUnitsOfTheWholeSixteenBitRange)
{
    // Units above U+8000 have the top bit of their lane set; some share a
    // byte with ";" (0x3B) or TAB (0x09). Texts of one to five units put the
    // separator after them in every lane of a word of four.
    const struct {
        const char* row;
        std::u16string text;
    } texts[] = {
        {"CJK", u"\u9867\u5BA2\u540D"},
        {"Hangul", u"\uAC00\uD55C\uAE00\uD7A3"},
        {"private use", u"\uE000\uF8FF"},
        {"U+FFFF", u"\uFFFF"},
        {"a surrogate pair and the top of the range", u"\U0001F600\uFFFE\uFFFD"},
        {"low bytes of ';' and TAB", u"\u803B\uFF3B\u8009\uFF09\u3B09"},
        {"fullwidth semicolon among units above U+8000", u"\u8000\uFF1B\uFFFF\u8000\uFF1B"},
    };
    for (const auto& name : texts) {
        for (const auto& sample : texts) {
            const std::u16string line = name.text + u"\tstring\t40\t" + sample.text + u" ;" + name.text;
            const LineVerdict verdict = checkDefinitionLine(line);
            SCOPED_TRACE(::testing::Message() << "name " << name.row << ", sample " << sample.row);
            EXPECT_EQ(std::u16string(verdict.line), line);
            ASSERT_EQ(verdict.kind, LineKind::Field);
            EXPECT_EQ(textOf(verdict.accepted.field.name), name.text);
            EXPECT_EQ(verdict.accepted.field.length, 82);
            EXPECT_EQ(textOf(verdict.accepted.sample), sample.text);
            EXPECT_EQ(std::u16string(verdict.comment), u";" + name.text);
        }
        // Without a separator the whole text is the name of a line without a TAB.
        const std::u16string twice = name.text + name.text;
        const LineVerdict alone = checkDefinitionLine(twice);
        EXPECT_EQ(alone.kind, LineKind::Dropped) << name.row;
        EXPECT_EQ(alone.fault, LineFault::NoTab) << name.row;
        EXPECT_EQ(std::u16string(alone.name), twice) << name.row;
        EXPECT_TRUE(alone.comment.empty()) << name.row;
    }
}
