/*
 * Checks prefix and suffix matching with one table, running both functions on each row with the
 * same case flag but separate expected results. In these rows an empty affix matches at both ends,
 * even in an empty text, and an affix longer than the text matches at neither.
 */
#include "foundation/affix.h"

#include <gtest/gtest.h>

using fielddef::EndsWith;
using fielddef::StartsWith;
using fielddef::WString;

TEST(Affix, PrefixAndSuffixWithAndWithoutCase)
{
    struct Case {
        const char* row;
        const char16_t* text;
        const char16_t* affix;
        bool caseSensitive;
        bool starts;
        bool ends;
    };
    // STRINGS and Orders.TTX each appear twice with only the flag changed, so the differing result
    // comes from case alone.
    const Case cases[] = {
        {"same case", u"string(30)", u"string", true, true, false},
        {"capitals against lower case, case ignored", u"STRINGS", u"string", false, true, false},
        {"capitals against lower case, case counts", u"STRINGS", u"string", true, false, false},
        {"suffix, case ignored", u"Orders.TTX", u".ttx", false, false, true},
        {"suffix, case counts", u"Orders.TTX", u".ttx", true, false, false},
        {"whole text", u"date", u"DATE", false, true, true},
        {"text shorter than the affix", u"dat", u"date", false, false, false},
        {"empty affix", u"abc", u"", true, true, true},
        {"empty affix and empty text", u"", u"", false, true, true},
        {"empty text", u"", u"a", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartsWith(WString(c.text), WString(c.affix), c.caseSensitive), c.starts) << c.row;
        EXPECT_EQ(EndsWith(WString(c.text), WString(c.affix), c.caseSensitive), c.ends) << c.row;
    }
}
