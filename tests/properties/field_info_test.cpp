// The field descriptor's defaults and its copy.
#include "platform/memory.h"
#include "properties/field_info.h"
#include "properties/property_trees.h"
#include "support/allocation_failures.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

using testing::asText;

TEST(FieldInfo, CopyOfNothingHoldsTheDefaults)
{
    // A null source is valid input and gives a complete record, not a null result.
    const auto field = copyFieldInfo(nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->size, sizeof(FieldInfo));
    EXPECT_EQ(field->word4, 0u);
    // This word starts at 1, while the other words start at 0.
    EXPECT_EQ(field->word8, 1u);
    EXPECT_EQ(field->name, nullptr);
    EXPECT_EQ(field->text16, nullptr);
    EXPECT_EQ(field->word20, 0u);
    EXPECT_EQ(field->text24, nullptr);
    EXPECT_EQ(field->type, FT_NONE);
    EXPECT_EQ(field->length, 0);
    EXPECT_EQ(field->word36, 0u);
    EXPECT_EQ(field->word40, 0u);
}

TEST(FieldInfo, CopySharesNoTextWithItsSource)
{
    FieldInfo source;
    source.size = 1234; // the copy is the driver's own record, whatever the source says
    source.word4 = 4;
    source.word8 = 8;
    // The texts come from the platform allocator because source.release() frees them at the end.
    source.name = platform::allocateTextCopy(u"Amount");
    source.text24 = platform::allocateTextCopy(u"twenty-four");
    source.word20 = 20;
    source.type = FT_STRING;
    source.length = 42;
    source.word36 = 36;
    source.word40 = 40;

    auto copy = copyFieldInfo(&source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->size, sizeof(FieldInfo));
    EXPECT_NE(copy->name, source.name);
    EXPECT_NE(copy->text24, source.text24);
    EXPECT_EQ(copy->text16, nullptr);
    // Widening to one signed type lets fields of different types share a single comparison loop.
    const std::int64_t words[] = {copy->word4, copy->word8, copy->word20, copy->type,
                                  copy->length, copy->word36, copy->word40};
    const std::int64_t expected[] = {4, 8, 20, FT_STRING, 42, 36, 40};
    for (std::size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(words[i], expected[i]) << "word " << i;

    // The copy goes first: if it shared a text with the source, the reads below would find freed
    // memory.
    copy.reset();
    EXPECT_EQ(asText(source.name), u"Amount");
    EXPECT_EQ(asText(source.text24), u"twenty-four");
    // Release also clears the pointers, so the record does not keep an address it no longer owns.
    source.release();
    EXPECT_EQ(source.name, nullptr);
}

TEST(FieldInfo, FailedCopyLeaksNothing)
{
    FieldInfo source;
    source.name = platform::allocateTextCopy(u"Amount");
    source.text16 = platform::allocateTextCopy(u"sixteen");
    source.text24 = platform::allocateTextCopy(u"twenty-four");
    // With all three texts set, an allocation can fail after earlier texts were copied, and those
    // must then be freed again.
    const auto copy = testing::firstSuccessUnderAllocationFailures([&] { return copyFieldInfo(&source); });
    EXPECT_EQ(asText(copy->text24), u"twenty-four");
    source.release();
}

} // namespace
} // namespace fielddef
