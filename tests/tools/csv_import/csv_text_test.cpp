// The text of a CSV file in each encoding spreadsheets save.
#include "csv_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef::tool;

TEST(CsvText, TextEncodings)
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
        {"UTF-16 big-endian with its mark", std::string("\xFE\xFF\0C\0\xE9\x65\xE5", 8), u"C\u00E9\u65E5"},
        {"UTF-16 keeps surrogate pairs", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600"},
        {"an odd last byte of UTF-16 is no character", std::string("\xFF\xFE" "a\0b", 5), u"a"},
        {"a replacement character written in UTF-8 is UTF-8", "37\xEF\xBF\xBD" "36", u"37\uFFFD36"},
        {"one malformed sequence makes the whole file ANSI", "\xC3\xA9 \xE9", u"\u00C3\u00A9 \u00E9"},
        {"the ANSI code page's own bytes", "\x80 5", u"\u20AC 5"},
        {"an overlong UTF-8 sequence is no UTF-8", "\xC0\xAF", u"\u00C0\u00AF"},
        {"nothing", "", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvText(c.bytes), c.text) << c.label;
}
