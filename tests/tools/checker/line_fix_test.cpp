// The fix of one line, as --fix writes it into a file and the definition
// tool's "Fix" into a row: each mistake with a mechanical fix, which fixes
// are unsafe, and the lines left as they are.
#include "line_fix.h"
#include "utf8.h"

#include <gtest/gtest.h>

using fielddef::checker::fixLine;
using fielddef::checker::FixSafety;
using fielddef::checker::Rule;

TEST(LineFix, EachMechanicalMistakeAndItsFix)
{
    struct Case {
        const char16_t* line;
        const char16_t* fixed; // null: no fix
        FixSafety safety;      // of the fix; only --unsafe-fixes applies an unsafe one
        Rule rule;             // the finding the fix puts right first
    };
    const Case cases[] = {
        {u"# a comment in another format", u"; a comment in another format", FixSafety::Safe, Rule::DroppedForeignComment},
        {u"// another one", u"; another one", FixSafety::Safe, Rule::DroppedForeignComment},
        {u"Name\tType\tLength\tSample", u"; Name\tType\tLength\tSample", FixSafety::Safe, Rule::DroppedHeaderRow},
        {u"Kunde;string;40;Berlin", u"Kunde\tstring\t40\tBerlin", FixSafety::Safe, Rule::DroppedSemicolonSeparated},
        {u"Kunde,string,40,Berlin", u"Kunde\tstring\t40\tBerlin", FixSafety::Safe, Rule::DroppedCommaSeparated},
        {u"City    string    30    Berlin", u"City\tstring\t30\tBerlin", FixSafety::Safe, Rule::DroppedSpacesForTabs},
        {u"Title\tvarchar(40)\tManager", u"Title\tstring\t40\tManager", FixSafety::Safe, Rule::DroppedForeignType},
        {u"Price\tdecimal(10,2)\t12.50", u"Price\tnumber\t12.50", FixSafety::Safe, Rule::DroppedForeignType},
        {u"  Paid\tmoney\t9.99\t; in euros", u"  Paid\tcurrency\t9.99\t; in euros", FixSafety::Safe, Rule::DroppedForeignType},
        {u"Street\tstrnig\t30\tMain St", u"Street\tstring\t30\tMain St", FixSafety::Safe, Rule::DroppedTypeTypo},
        {u"Surname\tstring(30)\tSmith", u"Surname\tstring\t30\tSmith", FixSafety::Safe, Rule::DroppedLengthInType},
        {u"Town\tstring 30\tBerlin", u"Town\tstring\t30\tBerlin", FixSafety::Safe, Rule::DroppedSpacesForTabs},
        {u"Flag\tboolean\t1", u"Flag\tbool\t1", FixSafety::Safe, Rule::TypePrefixMatch},
        // The field changes type: from a 1-byte number to a text, from a time to a date and time.
        {u"Code\tchar(10)\tABC", u"Code\tstring\t10\tABC", FixSafety::Unsafe, Rule::TypePrefixMatch},
        {u"Created\ttimestamp\t2024-01-31 08:30", u"Created\tdatetime\t2024-01-31 08:30", FixSafety::Unsafe,
         Rule::TypePrefixMatch},
        // The field gets the sample it has not now.
        {u"Amount\tcurrency 12.50", u"Amount\tcurrency\t12.50", FixSafety::Unsafe, Rule::SpaceForTab},
        {u"\"Kunde\"\t\"string\"\t40\t\"Berlin\"", u"Kunde\tstring\t40\tBerlin", FixSafety::Unsafe,
         Rule::DroppedQuotedColumns},
        {u"Kunde;\"string\";40;\"Berlin\"", u"Kunde\tstring\t40\tBerlin", FixSafety::Unsafe, Rule::DroppedSemicolonSeparated},
        // What holds the value, not what the SQL type is called.
        {u"Big\tbigint\t9007199254740993", u"Big\tstring\t16\t9007199254740993", FixSafety::Safe, Rule::DroppedForeignType},
        {u"Id\tinteger\t4000000000", u"Id\tulong\t4000000000", FixSafety::Safe, Rule::DroppedForeignType},
        {u"Big\tbigint\t7", u"Big\tlong\t7", FixSafety::Safe, Rule::DroppedForeignType},
        // The report shows the quotes now.
        {u"Name\tstring\t20\t\"Smith\"", u"Name\tstring\t20\tSmith", FixSafety::Unsafe, Rule::SampleInQuotes},
        // Not mechanical: the columns are not plain, or what was meant is not known.
        {u"City    string    30    Berlin Mitte", nullptr, FixSafety::Safe, Rule::DroppedSpacesForTabs},
        {u"Kunde,string,40,Berlin, Mitte", nullptr, FixSafety::Safe, Rule::DroppedCommaSeparated},
        {u"Name\tstring\tSmith", nullptr, FixSafety::Safe, Rule::DroppedMissingLength},
        {u"Note\tstring\t40\tCall first; then email", nullptr, FixSafety::Safe, Rule::CommentCutsText},
        {u"Thing\twidget\t1", nullptr, FixSafety::Safe, Rule::DroppedUnknownType},
        {u"Id\tlong\t1", nullptr, FixSafety::Safe, Rule::DroppedNoTab},
    };
    for (const Case& c : cases) {
        const std::string row = fielddef::toolkit::toUtf8(c.line);
        const auto unsafe = fixLine(c.line, FixSafety::Unsafe);
        const auto safe = fixLine(c.line, FixSafety::Safe);
        if (!c.fixed) {
            EXPECT_FALSE(unsafe) << row;
            continue;
        }
        ASSERT_TRUE(unsafe) << row;
        EXPECT_EQ(unsafe->line, c.fixed) << row;
        EXPECT_EQ(unsafe->safety, c.safety) << row;
        ASSERT_FALSE(unsafe->applied.empty()) << row;
        EXPECT_EQ(unsafe->applied.front().rule, c.rule) << row;
        EXPECT_EQ(unsafe->applied.front().line, 1u) << row;
        EXPECT_NE(unsafe->applied.front().description.find(u"the fix writes '"), std::u16string::npos) << row;
        EXPECT_EQ(safe.has_value(), c.safety == FixSafety::Safe) << row;
        // Fixed, the line has nothing more to fix.
        EXPECT_FALSE(fixLine(unsafe->line, FixSafety::Unsafe)) << row;
    }
}

TEST(LineFix, ATypoAsNearToTwoKeywordsIsLeft)
{
    // "bol" is one step from "bool" alone; "blol" one from "bool" and one
    // from "blob", so which was meant is not known.
    const auto near = fixLine(u"Flag\tbol\t1", FixSafety::Safe);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->line, u"Flag\tbool\t1");
    EXPECT_FALSE(fixLine(u"Flag\tblol\t1", FixSafety::Unsafe));
}
