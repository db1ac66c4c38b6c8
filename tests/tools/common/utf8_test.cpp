#include "utf8.h"

#include <gtest/gtest.h>

using fielddef::toolkit::fromUtf8;
using fielddef::toolkit::toUtf8;

TEST(Utf8, RoundTripAndReplacement)
{
    EXPECT_EQ(toUtf8(u"Caf\u00E9 \u20AC \U0001F600"), "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
    EXPECT_EQ(fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), u"Caf\u00E9 \u20AC \U0001F600");
    const char16_t lone[] = {u'a', char16_t(0xD800), u'b', 0};
    EXPECT_EQ(toUtf8(lone), "a\xEF\xBF\xBD" "b");
    struct Case {
        const char* bytes;
        const char16_t* text;
    };
    const Case malformed[] = {
        {"\xC3", u"\uFFFD"},                // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},      // overlong lead
        {"\xE0\x80\xAF", u"\uFFFD"},        // overlong three bytes
        {"\xED\xA0\x80", u"\uFFFD"},        // a surrogate
        {"\xC3(", u"\uFFFD("},              // lead without continuation
    };
    for (const Case& c : malformed)
        EXPECT_EQ(fromUtf8(c.bytes), c.text) << c.bytes;
}
