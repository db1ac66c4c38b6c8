// What the value conversions cannot show of the runtime's "%.2f": a text
// that does not fit, and the sign of a zero.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef::platform;

namespace {

// The text written into `room` units (preset to 'x'), or "(none)".
std::u16string formatted(double number, std::size_t room)
{
    std::u16string buffer(room, u'x');
    const std::size_t length = formatTwoDecimals(number, std::span(buffer.data(), buffer.size()));
    if (length == 0)
        return u"(none)";
    EXPECT_EQ(buffer[length], u'\0') << "terminated";
    return buffer.substr(0, length);
}

TEST(NumberText, TwoDecimalsFitWithTheirTerminatorOrNotAtAll)
{
    EXPECT_EQ(formatted(-0.125, 6), u"-0.13");
    EXPECT_EQ(formatted(-0.125, 5), u"(none)") << "no room for the terminator";
    EXPECT_EQ(formatted(-0.125, 0), u"(none)");
    EXPECT_EQ(formatted(99.995, 7), u"100.00") << "the carry makes the text longer";
    EXPECT_EQ(formatted(99.995, 6), u"(none)");
}

TEST(NumberText, ZeroKeepsItsSign)
{
    EXPECT_EQ(formatted(0.0, 8), u"0.00");
    EXPECT_EQ(formatted(-0.0, 8), u"-0.00");
}

} // namespace
