// The logon record: its defaults and what its release frees.
#include "driver/records/logon_info.h"
#include "platform/memory.h"
#include "properties/property_collection.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

TEST(LogonInfo, StartsWithAnEmptyCollection)
{
    const auto info = makeLogonInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, sizeof(LogonInfo));
    ASSERT_NE(info->properties, nullptr);
    EXPECT_EQ(info->properties->count, 0u);
    EXPECT_EQ(info->extraBlock, nullptr);
    EXPECT_EQ(info->word12, 0u);
    EXPECT_EQ(info->ownsExtraBlock, 1);
}

TEST(LogonInfo, CannotBeMadeWithoutMemory)
{
    // A record needs at least two blocks, so both limits must end in null: with 0 the first
    // allocation fails, with 1 a later one.
    for (long allowed : {0, 1}) {
        platform::failAllocationsAfter(allowed);
        EXPECT_EQ(makeLogonInfo(), nullptr) << allowed << " allocations allowed";
        platform::clearAllocationFailure();
    }
}

TEST(LogonInfo, ReleaseFreesTheExtraBlockOnlyWhenTheRecordOwnsIt)
{
    const struct {
        const char* row;
        bool withBlock;
        std::uint16_t owns;
        long blocksLeft; // the extra block, when it is not the record's
    } cases[] = {
        {"owned block", true, 1, 0},
        {"owned by any non-zero flag", true, 0x100, 0},
        {"block of someone else", true, 0, 1},
        {"owned, but no block", false, 1, 0},
    };
    for (const auto& c : cases) {
        // Counted before the record is made, so the record and its collection must be gone as
        // well, and only `blocksLeft` may remain.
        const long before = platform::outstandingBlocks();
        Owned<LogonInfo> info = makeLogonInfo();
        void* const block = c.withBlock ? platform::allocateBlock(8) : nullptr;
        info->extraBlock = block;
        info->ownsExtraBlock = c.owns;
        info.reset();
        EXPECT_EQ(platform::outstandingBlocks(), before + c.blocksLeft) << c.row;
        // The record left this block alone, so the test frees it. In the owned rows this would be
        // a second free.
        if (c.blocksLeft)
            platform::freeBlock(block);
    }
}

TEST(LogonInfo, ReleaseAcceptsARecordWithoutCollection)
{
    Owned<LogonInfo> info = makeLogonInfo();
    freeRecord(info->properties);
    // Without this the release would free the collection a second time.
    info->properties = nullptr;
    info->release();
    EXPECT_EQ(info->properties, nullptr);
}

} // namespace
} // namespace fielddef
