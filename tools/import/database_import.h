#pragma once
// fielddef-import's database forms: a definition file from a table's or a
// query's columns through ODBC, and the lists of tables and data sources.
#include <ostream>
#include <string>
#include <vector>

namespace fielddef::tool {

// Whether the arguments name a database option (--odbc, --dsn, --table,
// --query, --list-tables, --list-dsn).
[[nodiscard]] bool asksForDatabase(const std::vector<std::u16string>& arguments);

// The status is the checker's for the file written (0, 1 or 2), 0 for a
// list printed, or one of toolkit::exit_status's when nothing is written. The
// connection string's password is shown nowhere.
int runDatabaseImport(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fielddef::tool
