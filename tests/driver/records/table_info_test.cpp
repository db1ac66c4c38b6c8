// The table record: its defaults and what its release frees.
#include "driver/records/table_info.h"
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

TEST(TableInfo, StartsWithTheHostsDefaults)
{
    const auto info = makeTableInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, sizeof(TableInfo));
    EXPECT_EQ(info->name, nullptr);
    EXPECT_EQ(info->secondName, nullptr);
    EXPECT_EQ(info->listCount, 0u);
    EXPECT_EQ(info->textList, nullptr);
    EXPECT_EQ(info->word24, 1u);
    EXPECT_EQ(info->shortWord34, 0);
    EXPECT_EQ(info->block48, nullptr);
    EXPECT_EQ(info->ownsBlock48, 1);
}

// A record with every text, a text list of `listCount` and a block.
Owned<TableInfo> filledTable(std::uint32_t listCount, std::uint16_t ownsBlock)
{
    Owned<TableInfo> info = makeTableInfo();
    // Each text is a separate allocation, so a single one missed by the release shows in the block
    // count.
    for (char16_t** text : {&info->name, &info->text8, &info->secondName, &info->text28, &info->text36, &info->text44})
        *text = platform::allocateTextCopy(u"orders");
    info->listCount = listCount;
    info->textList = allocatePointerArray<char16_t>(listCount);
    for (std::uint32_t i = 0; i < listCount; ++i)
        info->textList[i] = platform::allocateTextCopy(u"listed");
    info->block48 = platform::allocateBlock(16);
    info->ownsBlock48 = ownsBlock;
    return info;
}

TEST(TableInfo, ReleaseFreesEveryTextTheListAndTheOwnedBlock)
{
    // filledTable(2, 1) makes 11 blocks: the record, six texts, the list, its two texts and the
    // block. All must be gone after the reset.
    const long before = platform::outstandingBlocks();
    filledTable(2, 1).reset();
    EXPECT_EQ(platform::outstandingBlocks(), before);
}

TEST(TableInfo, ReleaseLeavesABlockTheRecordDoesNotOwn)
{
    Owned<TableInfo> info = filledTable(1, 0);
    // Saved now because the record is gone after the reset, and the test has to free the block
    // itself.
    void* const block = info->block48;
    const long before = platform::outstandingBlocks();
    info.reset();
    // Ten blocks were made and nine go, 1 + 6 + 2. The tenth is the block that is not owned.
    EXPECT_EQ(platform::outstandingBlocks(), before - 1 - 6 - 2) << "the record, six texts, the list and its text";
    platform::freeBlock(block);
}

TEST(TableInfo, ReleaseSkipsWhatTheListLacks)
{
    Owned<TableInfo> info = filledTable(2, 1);
    // Freed before the entry is set to null, so it does not leak. The release must skip this entry
    // and still free the one after it.
    platform::freeBlock(info->textList[0]);
    info->textList[0] = nullptr;
    // Called directly rather than through reset(), so that the record outlives it and its cleared
    // fields can be read.
    info->release();
    EXPECT_EQ(info->listCount, 0u);
    EXPECT_EQ(info->textList, nullptr);

    TableInfo countWithoutList; // as a host might hand it over
    countWithoutList.listCount = 3;
    countWithoutList.release();
}

} // namespace
} // namespace fielddef
