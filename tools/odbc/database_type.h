#pragma once
// The field type of a database column: the keyword a definition line gives
// it, from its ODBC SQL type and, where that is vague (SQLite's driver
// reports a declared decimal(10,2) as a text type), its declared type name.
#include "odbc_statement.h"

#include <cstdint>
#include <string>

namespace fielddef::odbc {

struct ColumnType {
    std::u16string keyword; // one of the definition keywords
    std::uint32_t length = 0; // a string's count; 0 for other types
    std::u16string note{};    // what the user should know of the choice; empty when nothing
};

[[nodiscard]] ColumnType databaseType(const ResultColumn& column);

} // namespace fielddef::odbc
