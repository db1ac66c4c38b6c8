/*
 * Frees the lists the exports hand over, records first, since their pointers are read from the
 * array.
 */
#include "driver/records/record_lists.h"

namespace fielddef {
namespace {

template <class Record>
void freeList(std::uint32_t count, Record** list) noexcept
{
    for (Record* record : entriesOf(list, count))
        freeRecord(record);
    platform::freeBlock(list);
}

} // namespace

void freeTableList(const std::uint32_t* count, TableInfo** list) noexcept
{
    // Without a count no entry may be read, so 0 is used.
    freeList(count ? *count : 0, list);
}

void freeFieldList(std::uint32_t count, FieldInfo** list) noexcept
{
    freeList(count, list);
}

} // namespace fielddef
