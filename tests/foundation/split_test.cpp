/*
 * Cuts strings in two at a delimiter and checks the result and both outputs. The table covers
 * which occurrence is used and where it stands; the later tests cover block sharing and outputs
 * that are also the source. The delimiter itself goes to neither side.
 */
#include "foundation/split.h"

#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>

using fielddef::SplitAt;
using fielddef::WString;
using fielddef::testing::textOf;

TEST(SplitAt, CutsAtTheFirstOrLastDelimiter)
{
    struct Case {
        const char* row;
        const char16_t* source;
        bool first;
        bool found;
        const char16_t* head;
        const char16_t* tail;
    };
    const Case cases[] = {
        {"first of several", u"a;b;c", true, true, u"a", u"b;c"},
        {"last of several", u"a;b;c", false, true, u"a;b", u"c"},
        {"at the start", u";b", true, true, u"", u"b"},
        {"at the end", u"a;", true, true, u"a", u""},
        {"adjacent delimiters keep an empty field", u";;x", true, true, u"", u";x"},
        {"the delimiter alone", u";", true, true, u"", u""},
        {"absent", u"abc", true, false, u"abc", u""},
        {"empty source", u"", true, false, u"", u""},
        {"nothing is unquoted", u"\"a;b\"", true, true, u"\"a", u"b\""},
    };
    for (const Case& c : cases) {
        // Both outputs start with text, so a row that expects an empty head or tail fails if
        // SplitAt leaves that output untouched.
        WString head(u"sentinel");
        WString tail(u"sentinel");
        EXPECT_EQ(SplitAt(WString(c.source), u';', head, tail, c.first), c.found) << c.row;
        EXPECT_EQ(textOf(head), c.head) << c.row;
        EXPECT_EQ(textOf(tail), c.tail) << c.row;
    }
}

TEST(SplitAt, WithoutTheDelimiterTheHeadSharesTheSource)
{
    const WString source(u"no tab here");
    WString head;
    WString tail(u"sentinel");
    EXPECT_FALSE(SplitAt(source, u'\t', head, tail, true));
    // Compares addresses, not text: the head takes over the source's block instead of copying it.
    EXPECT_EQ(head.Chars(), source.Chars());
    EXPECT_TRUE(tail.IsEmpty());
}

TEST(SplitAt, TheSourceMayBeOneOfTheOutputs)
{
    WString rest(u"type\tcount\tsample");
    WString column;
    EXPECT_TRUE(SplitAt(rest, u'\t', column, rest, true));
    EXPECT_EQ(textOf(column), u"type");
    EXPECT_EQ(textOf(rest), u"count\tsample");

    WString line(u"name\trest");
    WString tail;
    // Here the head replaces the source, so the tail has to come from the old text, not from the
    // shortened "name".
    EXPECT_TRUE(SplitAt(line, u'\t', line, tail, true));
    EXPECT_EQ(textOf(line), u"name");
    EXPECT_EQ(textOf(tail), u"rest");
}
