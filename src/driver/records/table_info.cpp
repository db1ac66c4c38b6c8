/*
 * Creates table records with default values and frees the blocks they own.
 */
#include "driver/records/table_info.h"

namespace fielddef {

void TableInfo::release() noexcept
{
    freeOwnedBlock(name);
    freeOwnedBlock(text8);
    freeOwnedBlock(secondName);
    freeOwnedBlock(text28);
    // The texts go before the list that holds their pointers; listCount then drops to 0 to match.
    for (char16_t* text : entriesOf(textList, listCount))
        platform::freeBlock(text);
    freeOwnedBlock(textList);
    listCount = 0;
    freeOwnedBlock(text36);
    freeOwnedBlock(text44);
    if (ownsBlock48)
        freeOwnedBlock(block48);
}

Owned<TableInfo> makeTableInfo() noexcept
{
    return allocateRecord<TableInfo>();
}

} // namespace fielddef
