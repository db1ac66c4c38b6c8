// The size-versioned copy of a named value.
#include "platform/memory.h"
#include "properties/named_value_record.h"
#include "properties/property_trees.h"
#include "support/allocation_failures.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

using testing::asText;
using testing::textOf;

TEST(NamedValueRecord, StartsEmpty)
{
    // A null source gives a complete record with default contents, not a null result.
    const auto record = copyNamedValueRecord(nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->size, sizeof(NamedValueRecord));
    EXPECT_EQ(record->valueType, FT_NONE);
    EXPECT_EQ(record->firstText, nullptr);
    EXPECT_EQ(record->nestedValue, nullptr);
}

TEST(NamedValueRecord, CopyTakesTheTrailingWordsTheSourceSizeCovers)
{
    // This is the size at which the trailing words begin. They take two bytes each, so the number
    // copied is the bytes past this point divided by two, rounded down: 11 extra bytes give 5
    // words.
    const std::size_t tail = offsetof(NamedValueRecord, versionedWords);
    const struct {
        std::size_t sourceSize;
        int wordsCopied;
    } cases[] = {
        {tail, 0},
        {tail + 1, 0}, // half a word is no word
        {tail + 2, 1},
        {tail + 3, 1},
        {tail + 10, 5},
        {tail + 11, 5},
        {tail + 12, 6},
        {sizeof(NamedValueRecord), 6},
    };
    for (const auto& c : cases) {
        NamedValueRecord source;
        source.size = std::uint32_t(c.sourceSize);
        // The values are distinct and never zero, so both a word left out and a word copied from
        // the wrong place show up.
        for (int i = 0; i < NamedValueRecord::versionedWordCount; ++i)
            source.versionedWords[i] = std::uint16_t(0x100 + i);
        const auto copy = copyNamedValueRecord(&source);
        ASSERT_NE(copy, nullptr);
        // The copy is a full record and states its own size, even when the source claimed a
        // shorter one.
        EXPECT_EQ(copy->size, sizeof(NamedValueRecord)) << "size " << c.sourceSize;
        // Words beyond the source size must read 0, although the source memory does hold values
        // there.
        for (int i = 0; i < NamedValueRecord::versionedWordCount; ++i)
            EXPECT_EQ(copy->versionedWords[i], i < c.wordsCopied ? 0x100 + i : 0)
                << "size " << c.sourceSize << ", word " << i;
    }
}

TEST(NamedValueRecord, CopyDuplicatesTextsAndTheNestedValue)
{
    NamedValueRecord source;
    source.firstText = platform::allocateTextCopy(u"first");
    source.word12 = 12;
    source.valueType = FT_STRING;
    source.word20 = 20;
    source.word24 = 24;
    source.word28 = 28;
    source.shortWord32 = 32;
    source.shortWord34 = 34;
    source.shortWord36 = 36;
    // Here release() gives up the smart pointer's ownership, so the value now belongs to the
    // source record and goes with it in source.release().
    source.nestedValue = testing::singleValue(FT_STRING, u"nested").release();

    const auto copy = copyNamedValueRecord(&source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->firstText, source.firstText);
    EXPECT_EQ(asText(copy->firstText), u"first");
    EXPECT_EQ(copy->secondText, nullptr);
    // The fields differ in width and type, so they are widened to compare in one loop.
    const std::uint32_t words[] = {copy->word12, std::uint32_t(copy->valueType), copy->word20, copy->word24,
                                   copy->word28, copy->shortWord32, copy->shortWord34, copy->shortWord36};
    const std::uint32_t expected[] = {12, FT_STRING, 20, 24, 28, 32, 34, 36};
    for (std::size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(words[i], expected[i]) << "word " << i;
    ASSERT_NE(copy->nestedValue, nullptr);
    EXPECT_NE(copy->nestedValue, source.nestedValue);
    EXPECT_EQ(textOf(copy->nestedValue->toText()), u"nested");

    // Freeing the source first shows that the copy's nested value does not lean on it.
    source.release();
    EXPECT_EQ(textOf(copy->nestedValue->toText()), u"nested");
}

TEST(NamedValueRecord, FailedCopyLeaksNothing)
{
    NamedValueRecord source;
    source.firstText = platform::allocateTextCopy(u"first");
    source.secondText = platform::allocateTextCopy(u"second");
    // Two texts and a nested value give the copy several points of failure, with parts already
    // allocated that it must free again.
    source.nestedValue = testing::singleValue(FT_STRING, u"nested").release();
    const auto copy = testing::firstSuccessUnderAllocationFailures([&] { return copyNamedValueRecord(&source); });
    EXPECT_EQ(textOf(copy->nestedValue->toText()), u"nested");
    // The source is a plain local that was filled by hand, so its parts are released by hand too.
    source.release();
}

} // namespace
} // namespace fielddef
