// Row verdicts: the driver's reader decides, the fault names the cell.
#include "field_row.h"
#include "row_verdict.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

// Leaves the trailer at its default; a case that needs one builds its FieldRow directly.
FieldRow row(const char16_t* name, const char16_t* keyword, const char16_t* length, const char16_t* sample)
{
    return FieldRow{name, keyword, length, sample};
}

} // namespace

// The expected lines show which cells are written. A length goes in only for a string, so "20" on
// the long row vanishes, and a sample of blanks leaves no TAB behind the keyword. The trailer is
// appended as it stands, with its leading blank and without a TAB.
TEST(ComposeLine, CellsTrimmedAndTabSeparated)
{
    struct Case {
        const char* label;
        FieldRow row;
        std::u16string line;
    } cases[] = {
        {"string with its length", row(u" Name ", u"string", u" 20 ", u" Smith "), u"Name\tstring\t20\tSmith"},
        {"no length column for other types", row(u"Qty", u"long", u"20", u"7"), u"Qty\tlong\t7"},
        {"no TAB for an empty sample", row(u"Day", u"date", u"", u" "), u"Day\tdate"},
        {"the trailer after the columns", FieldRow{u"Qty", u"long", u"", u"7", u" ; units"}, u"Qty\tlong\t7 ; units"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(composeLine(c.row)), c.line) << c.label;
}

// Each row has one expected fault, and the cases also fix which fault wins. "-5" is refused as not
// a number before its value counts, while "0" is a number and fails for its value. A cell that is
// not written cannot be at fault: "abc" as the length of a long passes. Blanks are trimmed first,
// so a name of two blanks counts as empty.
TEST(JudgeRow, EachFaultAndTheCellToBlame)
{
    // The columns before the sample take 11 bytes: "N", "string" and "1" make 8, the three TABs 3.
    // These 1012 characters therefore fill a line of 1023 bytes, the longest that passes, and the
    // case that appends one more "x" reaches 1024 and fails.
    const std::u16string longSample(1023 - 11, u'x'); // "N\tstring\t1\t" + sample is 1024 bytes
    struct Case {
        const char* label;
        FieldRow row;
        RowFault fault;
    } cases[] = {
        {"a string", row(u"Name", u"string", u"20", u"Smith"), RowFault::None},
        {"every keyword is read back", row(u"Stamp", u"datetime", u"", u"2024-01-31 12:00"), RowFault::None},
        {"an empty sample", row(u"Total", u"currency", u"", u""), RowFault::None},
        {"blanks around cells are trimmed as the reader does", row(u" Qty\u00A0", u"long", u"", u" 7 "), RowFault::None},
        {"leading zeros in the length", row(u"Code", u"string", u"007", u"x"), RowFault::None},
        {"a length cell of another type is not written", row(u"Qty", u"long", u"abc", u"7"), RowFault::None},
        {"the longest line the reader keeps", row(u"N", u"string", u"1", std::u16string(1023 - 11, u'x').c_str()),
         RowFault::None},
        {"one byte more", row(u"N", u"string", u"1", (longSample + u"x").c_str()), RowFault::LineTooLong},
        {"a TAB in the name", row(u"Na\tme", u"long", u"", u"7"), RowFault::SeparatorInCell},
        {"a line feed in the sample", row(u"Qty", u"long", u"", u"7\n8"), RowFault::SeparatorInCell},
        {"an end-of-file byte in the sample", row(u"Qty", u"long", u"", u"7\x1A"), RowFault::SeparatorInCell},
        {"a name outside the code page", row(u"\u0101", u"long", u"", u"7"), RowFault::NotAnsi},
        {"a sample outside the code page", row(u"Qty", u"long", u"", u"\u4E00"), RowFault::NotAnsi},
        {"an empty name: the reader would take the type for it", row(u"", u"long", u"", u"date"), RowFault::EmptyName},
        {"a blank name", row(u"  ", u"string", u"5", u"x"), RowFault::EmptyName},
        {"a name that starts a comment", row(u";Qty", u"long", u"", u"7"), RowFault::CommentInName},
        {"a comment inside the name", row(u"Q;ty", u"long", u"", u"7"), RowFault::CommentInName},
        {"a string without a length", row(u"Name", u"string", u"", u"12"), RowFault::MissingLength},
        {"a length the reader would cut to 20", row(u"Name", u"string", u"20abc", u"x"), RowFault::LengthNotNumber},
        {"a signed length", row(u"Name", u"string", u"-5", u"x"), RowFault::LengthNotNumber},
        {"a zero length", row(u"Name", u"string", u"0", u"x"), RowFault::NonPositiveLength},
        {"the largest length", row(u"Name", u"string", u"1073741822", u"x"), RowFault::None},
        {"one more", row(u"Name", u"string", u"1073741823", u"x"), RowFault::LengthTooLarge},
        {"a sample with a comment", row(u"Note", u"string", u"10", u"semi;colon"), RowFault::CommentInSample},
    };
    // The enums are compared as int so that a failure prints their numbers; the label tells which
    // row it was.
    for (const Case& c : cases)
        EXPECT_EQ(int(judgeRow(c.row)), int(c.fault)) << c.label;
}
