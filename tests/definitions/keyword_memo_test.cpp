/*
 * Checks that KeywordMemo, which remembers the types of texts it has seen, never answers
 * differently from keywordToFieldType. The uncached function supplies each expected value, so the
 * tests hold no type table of their own. They cover repeated questions, texts that are nearly
 * alike, and more texts than the memo has room for.
 */
#include "definitions/field_keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fielddef::KeywordMemo;
using fielddef::keywordToFieldType;

namespace {

// Narrows a text for failure messages; the texts used here are ASCII.
std::string shown(const std::u16string& text) { return std::string(text.begin(), text.end()); }

} // namespace

TEST(KeywordMemo, AnswersAsTheKeywordTableDoesEveryTime)
{
    const std::vector<std::u16string> texts = {
        u"string", u"String", u"STRING", u"string(30)", u"number", u"currency", u"long", u"ulong", u"short",
        u"ushort", u"int32", u"int16", u"char", u"byte", u"bool", u"boolean", u"datetime", u"DateTime", u"date",
        u"time", u"timestamp", u"memo", u"blob", u"int", u"integer", u"double", u"text", u"x", u"",
        // Longer than the memo keeps.
        u"stringstringstringstring", u"dateTimeOffsetWithZone",
    };
    // One memo serves all three rounds: the first meets the texts as new, the later ones can be
    // answered from what was kept.
    KeywordMemo memo;
    for (int round = 0; round < 3; ++round)
        for (const std::u16string& text : texts)
            EXPECT_EQ(memo.typeOf(text), keywordToFieldType(text)) << "round " << round << ", '" << shown(text) << "'";
}

TEST(KeywordMemo, TellsApartTextsThatDifferInOneUnit)
{
    // Texts of one length that share their first and last units are kept
    // side by side; every unit of a text is compared, whatever its length.
    const std::u16string longest = u"datetimestringxy";
    // Lengths 1 to 16 are tried, and for each length a change at every position.
    for (std::size_t length = 1; length <= longest.size(); ++length) {
        const std::u16string text = longest.substr(0, length);
        for (std::size_t at = 0; at < length; ++at) {
            std::u16string other = text;
            other[at] = u'#';
            // A fresh memo for each pair, so that nothing but the two texts compared can influence
            // the answers.
            KeywordMemo memo;
            EXPECT_EQ(memo.typeOf(text), keywordToFieldType(text)) << shown(text);
            EXPECT_EQ(memo.typeOf(other), keywordToFieldType(other)) << shown(other) << " after " << shown(text);
            // Asking for the first text again shows that the second did not take over its entry.
            EXPECT_EQ(memo.typeOf(text), keywordToFieldType(text)) << shown(text) << " after " << shown(other);
        }
    }
}

TEST(KeywordMemo, MoreTextsThanItKeeps)
{
    // 52 texts, in turn one that begins with "date" and one that ends in "ime", of which only
    // "time" is a keyword. Neighbours thus mostly differ in type, and an answer from the wrong
    // entry shows up.
    std::vector<std::u16string> texts;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        texts.push_back(u"date" + std::u16string(1, c));
        texts.push_back(std::u16string(1, c) + u"ime");
    }
    KeywordMemo memo;
    for (int round = 0; round < 2; ++round)
        for (const std::u16string& text : texts)
            EXPECT_EQ(memo.typeOf(text), keywordToFieldType(text)) << "round " << round << ", '" << shown(text) << "'";
}
