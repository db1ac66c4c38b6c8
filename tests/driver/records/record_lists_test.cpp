// Releasing the lists of records the list exports hand over.
#include "driver/records/record_lists.h"
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

// Gives every record its own name, so each costs two blocks. The entry at `nullAt` is skipped and
// relies on the array starting out null; a `nullAt` of `count` or more leaves no gap.
template <class Record>
Record** listOf(std::uint32_t count, std::uint32_t nullAt)
{
    Record** list = allocatePointerArray<Record>(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == nullAt)
            continue;
        Owned<Record> record = allocateRecord<Record>();
        record->name = platform::allocateTextCopy(u"name");
        // The record passes from the Owned to the list, so freeing the list must free it.
        list[i] = record.release();
    }
    return list;
}

TEST(RecordLists, FieldListFreesItsRecordsAndSkipsNullOnes)
{
    const long before = platform::outstandingBlocks();
    freeFieldList(3, listOf<FieldInfo>(3, 1));
    EXPECT_EQ(platform::outstandingBlocks(), before);
    freeFieldList(0, nullptr);
    freeFieldList(5, nullptr);
}

TEST(RecordLists, FieldListFreesOnlyTheFirstCountRecords)
{
    FieldInfo** list = listOf<FieldInfo>(2, 2);
    // Takes charge of the second record, which a count of 1 does not reach and which would
    // otherwise leak.
    Owned<FieldInfo> beyondCount(list[1]);
    const long before = platform::outstandingBlocks();
    freeFieldList(1, list);
    EXPECT_EQ(platform::outstandingBlocks(), before - 3) << "the record, its name, the array";
}

TEST(RecordLists, TableListReadsItsCountThroughAPointer)
{
    const long before = platform::outstandingBlocks();
    const std::uint32_t count = 2;
    // Entry 0 is null, so the record at 1 is freed only if the count of 2 is read and the null
    // entry does not end the loop.
    freeTableList(&count, listOf<TableInfo>(2, 0));
    EXPECT_EQ(platform::outstandingBlocks(), before);
    freeTableList(&count, nullptr);
    freeTableList(nullptr, nullptr);
}

TEST(RecordLists, TableListWithoutCountFreesTheArrayAlone)
{
    TableInfo** list = listOf<TableInfo>(1, 0);
    Owned<TableInfo> table = makeTableInfo();
    // The record stays with `table`. If the call without a count freed it too, it would be freed
    // twice.
    list[0] = table.get();
    const long before = platform::outstandingBlocks();
    freeTableList(nullptr, list);
    EXPECT_EQ(platform::outstandingBlocks(), before - 1);
}

} // namespace
} // namespace fielddef
