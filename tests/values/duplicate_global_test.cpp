/*
 * Checks that duplicateGlobal gives an independent block with the same size and bytes, and null
 * when there is nothing to copy. The caller frees both source and copy.
 */
#include "value_samples.h"

#include <gtest/gtest.h>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

class DuplicateGlobal : public ValueTest {};

TEST_F(DuplicateGlobal, CopiesTheBytesIntoANewBlock)
{
    std::vector<unsigned char> bytes(1000);
    // The pattern repeats only after 256 bytes, so shifted or missing data shows up in the
    // comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7);
    const platform::GlobalHandle original = makeBlob(bytes);
    const platform::GlobalHandle copy = duplicateGlobal(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(platform::globalSize(copy), bytes.size());
    EXPECT_EQ(blobBytes(copy), bytes);
    // The source was unlocked again: it can be freed and the copy lives on.
    platform::freeGlobal(original);
    EXPECT_EQ(blobBytes(copy), bytes);
    platform::freeGlobal(copy);
}

TEST_F(DuplicateGlobal, NullAndEmptyBlocksGiveNull)
{
    EXPECT_EQ(duplicateGlobal(nullptr), nullptr);
    // A zero-size allocation still yields a handle, which must be freed although its duplicate is
    // null.
    const platform::GlobalHandle empty = platform::allocateSharedGlobal(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(duplicateGlobal(empty), nullptr);
    platform::freeGlobal(empty);
}

} // namespace
