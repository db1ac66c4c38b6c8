#pragma once
// The columns of a table or a query, with the first row's values as
// samples, read through one connection.
#include "odbc_statement.h"

#include <optional>
#include <string>
#include <vector>

namespace fielddef::odbc {

struct DatabaseTable {
    std::u16string schema; // empty where the database has no schemas
    std::u16string name;
};

// "schema.name", or the name alone without a schema.
[[nodiscard]] std::u16string qualifiedName(const DatabaseTable& table);

// The tables and views, in the driver's order.
[[nodiscard]] std::vector<DatabaseTable> listTables(const OdbcConnection& connection);

// The table `given` names: a qualified name as listTables gives it, or a
// name alone; compared exactly, then without regard to ASCII case when
// exactly one table matches that way. Null when none does.
[[nodiscard]] std::optional<DatabaseTable> findTable(const OdbcConnection& connection, const std::u16string& given);

struct SampledColumns {
    std::vector<ResultColumn> columns; // in their order
    bool hasSample = false;             // false for an empty result
    std::vector<std::optional<std::u16string>> sample; // per column; null for NULL
    std::u16string note;                               // why there is no sample, where that is not plain
};

// The table's columns (SQLColumnsW), none when it has none, and its first
// row, read with the names quoted as the driver quotes identifiers.
[[nodiscard]] SampledColumns tableColumns(const OdbcConnection& connection, const DatabaseTable& table);

// The query's columns and its first row. Throws OdbcError (RunQuery) for
// a query the database refuses; no columns, and the query not run, for
// one without a result.
[[nodiscard]] SampledColumns queryColumns(const OdbcConnection& connection, const std::u16string& query);

} // namespace fielddef::odbc
