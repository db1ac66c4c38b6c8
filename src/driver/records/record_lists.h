#pragma once
// The arrays of record pointers that the list exports hand over: exactly
// as many pointers as the count says, each record owned by the array.
#include "driver/records/table_info.h"
#include "properties/field_info.h"

#include <cstdint>

namespace fielddef {

// Free the first `count` records (skipping null ones), then the array;
// a null array frees nothing. A null count frees the array alone.
void freeTableList(const std::uint32_t* count, TableInfo** list) noexcept;
void freeFieldList(std::uint32_t count, FieldInfo** list) noexcept;

} // namespace fielddef
