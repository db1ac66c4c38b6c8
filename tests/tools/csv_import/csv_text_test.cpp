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

// A character cut between two stretches comes whole, in every encoding.
TEST(CsvText, DecodedAStretchAtATime)
{
    struct Case {
        const char* label;
        TextEncoding encoding;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"UTF-8", TextEncoding::Utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n", u"Caf\u00E9 \u20AC \U0001F600\n"},
        {"UTF-16", TextEncoding::Utf16LittleEndian, std::string("C\0\xE9\0\x3D\xD8\x00\xDE", 8), u"C\u00E9\U0001F600"},
        {"UTF-16 big-endian", TextEncoding::Utf16BigEndian, std::string("\0C\0\xE9", 4), u"C\u00E9"},
        {"ANSI", TextEncoding::Ansi, "Caf\xE9\n\x80 5\n", u"Caf\u00E9\n\u20AC 5\n"},
    };
    for (const Case& c : cases)
        for (std::size_t stretch = 1; stretch <= c.bytes.size(); ++stretch) {
            TextDecoder decoder(c.encoding, true);
            std::u16string text;
            for (std::size_t at = 0; at < c.bytes.size(); at += stretch)
                EXPECT_TRUE(decoder.decode(std::string_view(c.bytes).substr(at, stretch), text)) << c.label;
            EXPECT_TRUE(decoder.finish(text)) << c.label;
            EXPECT_EQ(text, c.text) << c.label << ", in stretches of " << stretch;
        }
    TextDecoder strict(TextEncoding::Utf8, true);
    std::u16string text;
    EXPECT_TRUE(strict.decode("ok \xC3", text)) << "a cut sequence waits for the next stretch";
    EXPECT_FALSE(strict.finish(text)) << "and is malformed when the file ends there";
}
