/*
 * Copies values of each type, into a new block or into one the caller has, and releases them
 * again. For most types a copy is the same bytes, but a blob value holds a handle and an object
 * value a pointer, and there the copy needs a block or a reference of its own. copyValue and
 * releaseValue belong together and must be given the same type, because the type decides what has
 * to be freed besides the value. The tests prove ownership by counting outstanding blocks and
 * references before and after.
 */
#include "value_samples.h"

#include "platform/memory.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

class CopyValue : public ValueTest {};

// The caller vouches for the size: the block must have at least that many bytes.
std::vector<unsigned char> bytesAt(const void* block, std::size_t size)
{
    const auto* first = static_cast<const unsigned char*>(block);
    return std::vector<unsigned char>(first, first + size);
}

// A blob value is a block that contains a handle, not the blob's bytes, so the handle has to be
// read out of it first.
platform::GlobalHandle handleIn(const void* block) { return *static_cast<platform::GlobalHandle const*>(block); }

TEST_F(CopyValue, FixedSizeValuesAreByteCopies)
{
    const Sample samples[] = {
        int8(-1), uint8(2), int16(-3), uint16(4), int32(-5), uint32(6), number(7.5), currency(80000), boolean(1),
        dateTime(FT_DATE, 9, -1), dateTime(FT_TIME, -1, 10), dateTime(FT_DATETIME, 11, 12, 13),
        decimal(2, platform::negativeDecimal, 1, 14), int64(-15), uint64(16), raw32(17),
    };
    for (const Sample& sample : samples) {
        void* copy = copyValue(sample.data(), sample.type);
        ASSERT_NE(copy, nullptr) << "type " << sample.type;
        // Equal bytes at the same address would be the source itself, and releasing that would
        // free memory the sample owns.
        EXPECT_NE(copy, sample.data());
        EXPECT_EQ(bytesAt(copy, sample.bytes.size()), sample.bytes) << "type " << sample.type;
        releaseValue(copy, sample.type);
    }
}

TEST_F(CopyValue, TextsAreCopiedWithTheirTerminator)
{
    for (const FieldType type : {FT_STRING, FT_MEMO}) {
        const Sample sample = text(u"field", type);
        auto* copy = static_cast<char16_t*>(copyValue(sample.data(), type));
        ASSERT_NE(copy, nullptr);
        // Building the string reads up to a terminator, so it gives the five letters only if the
        // copy ends with one.
        EXPECT_EQ(std::u16string(copy), u"field");
        releaseValue(copy, type);
    }
}

// Null means that there is nothing to copy: either no source was given, or the type code has no
// value form, although a readable word was passed.
TEST_F(CopyValue, TypesWithoutAValueGiveNull)
{
    const std::uint32_t word = 1;
    EXPECT_EQ(copyValue(nullptr, FT_INT32), nullptr);
    for (const FieldType type : {12, FT_NONE, 19, 102, -1})
        EXPECT_EQ(copyValue(&word, type), nullptr) << "type " << type;
}

TEST_F(CopyValue, BlobCopyOwnsABlockOfItsOwn)
{
    const std::vector<unsigned char> bytes = {1, 2, 3, 4, 5};
    // Taken before the blob is made, so the counts below include it: two more blocks while
    // original and duplicate exist, one more after the duplicate is released.
    const long before = platform::outstandingGlobalBlocks();
    const platform::GlobalHandle original = makeBlob(bytes);
    ASSERT_NE(original, nullptr);

    void* copy = copyValue(&original, FT_BLOB);
    ASSERT_NE(copy, nullptr);
    const platform::GlobalHandle duplicate = handleIn(copy);
    // A copied handle would be equal to the original. Both values would then free the same block.
    EXPECT_NE(duplicate, original);
    EXPECT_EQ(platform::globalSize(duplicate), bytes.size());
    EXPECT_EQ(blobBytes(duplicate), bytes);
    EXPECT_EQ(platform::outstandingGlobalBlocks(), before + 2);

    releaseValue(copy, FT_BLOB);
    EXPECT_EQ(platform::outstandingGlobalBlocks(), before + 1);
    // Releasing the copy must leave the original readable, which it would not be if they shared a
    // block.
    EXPECT_EQ(blobBytes(original), bytes);

    // A blob value that owns its block hands it back when released.
    void* owned = platform::allocateBlock(sizeof original);
    std::memcpy(owned, &original, sizeof original);
    releaseValue(owned, FT_BLOB);
    EXPECT_EQ(platform::outstandingGlobalBlocks(), before);
}

// An empty blob is still a value: the copy is a real block, and only the handle inside is null. A
// null result would mean that the copy failed.
TEST_F(CopyValue, EmptyBlobCopiesAsNull)
{
    const platform::GlobalHandle none = nullptr;
    void* copy = copyValue(&none, FT_BLOB);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(handleIn(copy), nullptr);
    releaseValue(copy, FT_BLOB);
}

TEST_F(CopyValue, ObjectCopyHoldsAReferenceOfItsOwn)
{
    CountingObject object;
    platform::ComObject* pointer = object.pointer();
    // The value of an object type is the pointer, so what is passed is the address of the pointer
    // and not the object.
    void* copy = copyValue(&pointer, FT_OBJECT);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*static_cast<platform::ComObject* const*>(copy), pointer);
    EXPECT_EQ(object.references(), 2);
    releaseValue(copy, FT_OBJECT);
    EXPECT_EQ(object.references(), 1);

    // A null object pointer is a value as well. It is copied as null, and releasing it must not
    // try to give back a reference.
    platform::ComObject* none = nullptr;
    copy = copyValue(&none, FT_OBJECT);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*static_cast<platform::ComObject* const*>(copy), nullptr);
    releaseValue(copy, FT_OBJECT);
}

TEST_F(CopyValue, FailedAllocationTakesNothing)
{
    CountingObject object;
    platform::ComObject* pointer = object.pointer();
    const platform::GlobalHandle blob = makeBlob({1});
    // Counted after the blob exists, so an equal count at the end means that the failed copies
    // left no global block behind.
    const long globals = platform::outstandingGlobalBlocks();
    platform::failAllocationsAfter(0);
    // When the block for the copy cannot be had, no reference may remain, as no one would hold the
    // value that should release it.
    EXPECT_EQ(copyValue(&pointer, FT_OBJECT), nullptr);
    EXPECT_EQ(copyValue(&blob, FT_BLOB), nullptr);
    EXPECT_EQ(copyValue(u"text", FT_STRING), nullptr);
    platform::clearAllocationFailure();
    EXPECT_EQ(object.references(), 1);
    EXPECT_EQ(platform::outstandingGlobalBlocks(), globals);
    platform::freeGlobal(blob);
}

TEST_F(CopyValue, IntoAnExistingBlock)
{
    const Sample number64 = int64(-42);
    std::int64_t integer = 0;
    copyValueInto(number64.data(), &integer, FT_INT64);
    EXPECT_EQ(integer, -42);

    // The x characters show how far the copy writes. For "abc" it fills indexes 0 to 3, the last
    // with the terminator, and index 4 must still hold an x.
    char16_t texts[8] = {u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x'};
    copyValueInto(u"abc", texts, FT_MEMO);
    // The length is given on both sides because a string built without it would end at the
    // terminator and miss the character behind it.
    EXPECT_EQ(std::u16string(texts, 5), std::u16string(u"abc\0x", 5));

    const platform::GlobalHandle blob = makeBlob({7, 8});
    platform::GlobalHandle duplicate = nullptr;
    copyValueInto(&blob, &duplicate, FT_BLOB);
    EXPECT_NE(duplicate, blob);
    EXPECT_EQ(blobBytes(duplicate), (std::vector<unsigned char>{7, 8}));
    // Here the caller holds the new handle directly, with no value block around it, so it is freed
    // as a global block and not through releaseValue.
    platform::freeGlobal(duplicate);
    platform::freeGlobal(blob);

    CountingObject object;
    platform::ComObject* pointer = object.pointer();
    platform::ComObject* copied = nullptr;
    copyValueInto(&pointer, &copied, FT_OBJECT);
    EXPECT_EQ(copied, pointer);
    EXPECT_EQ(object.references(), 2);
    // Copying into an existing place takes a reference too, and the caller has to give it back.
    platform::releaseReference(copied);

    // Missing blocks and unassigned types copy nothing.
    copyValueInto(&pointer, nullptr, FT_OBJECT);
    std::uint32_t untouched = 0x55555555;
    copyValueInto(nullptr, &untouched, FT_INT32);
    copyValueInto(&pointer, &untouched, 12);
    copyValueInto(&pointer, &untouched, FT_NONE);
    EXPECT_EQ(untouched, 0x55555555u);
    // The calls with a missing target or an unassigned type must not have taken a reference on the
    // way, or the count would be above 1.
    EXPECT_EQ(object.references(), 1);
}

TEST_F(CopyValue, ReleaseLeavesTypesWithoutAValueAlone)
{
    releaseValue(nullptr, FT_INT32);
    releaseValue(nullptr, FT_OBJECT);
    // A real block is used so that a release that freed it would show as a lower count. As the
    // types in the loop leave it alone, the test frees it at the end.
    void* block = platform::allocateBlock(4);
    const long outstanding = platform::outstandingBlocks();
    for (const FieldType type : {12, FT_NONE, 19, -1}) {
        releaseValue(block, type);
        EXPECT_EQ(platform::outstandingBlocks(), outstanding) << "type " << type;
    }
    platform::freeBlock(block);
}

} // namespace
