/*
 * Checks how numbered placeholders in a message are replaced by arguments, first with a table of
 * texts run through fillPlaceholders, then with a single argument put into a copied string.
 */
#include "messages/message_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;

TEST(Placeholders, FillRules)
{
    // The rows fix the order of filling, from the highest number down. "%2" with the arguments "a"
    // and "%1" first becomes "%1" and then "a". "%10|%1" becomes "ten|%1" and then "ten|1";
    // starting at %1 would damage the %10.
    const struct {
        const char* name;
        const char16_t* text;
        std::vector<const char16_t*> arguments;
        const char16_t* expected;
    } cases[] = {
        {"one argument", u"Could not open '%1'.", {u"C:\\a.ttx"}, u"Could not open 'C:\\a.ttx'."},
        {"only the first occurrence", u"%1 and %1", {u"x"}, u"x and %1"},
        {"absent placeholder", u"no placeholder", {u"x"}, u"no placeholder"},
        {"two arguments out of order", u"%2 before %1", {u"one", u"two"}, u"two before one"},
        {"later placeholders search inserted text", u"%2", {u"a", u"%1"}, u"a"},
        {"%10 is not %1", u"%10|%1", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"ten"}, u"ten|1"},
        {"empty argument", u"['%1']", {u""}, u"['']"},
    };
    for (const auto& c : cases) {
        WString text(c.text);
        std::vector<WString> arguments(c.arguments.begin(), c.arguments.end());
        fillPlaceholders(text, arguments);
        EXPECT_EQ(std::u16string(text.Chars()), c.expected) << c.name;
    }
}

TEST(Placeholders, FillPlaceholder1ChangesOnlyItsString)
{
    const WString message(u"'%1' is not valid.");
    // The filling works in place on this copy, so a buffer still shared with message would show up
    // in the last check.
    WString filled(message);
    fillPlaceholder1(filled, WString(u"x.ttx"));
    EXPECT_EQ(std::u16string(filled.Chars()), u"'x.ttx' is not valid.");
    EXPECT_EQ(std::u16string(message.Chars()), u"'%1' is not valid.");
}
