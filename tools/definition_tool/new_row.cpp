#include "new_row.h"

namespace fielddef::tool {

std::size_t NewRow::take(FieldTable& table, TableHistory& history)
{
    open_ = false;
    history.record(table);
    return table.add(rowForNewField());
}

} // namespace fielddef::tool
