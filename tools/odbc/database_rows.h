#pragma once
// The rows Import gives for a database table or query: one field per
// column, of the column's type, its first-row value as the sample, names
// and samples as a definition line can hold them (as an imported CSV
// cell is written).
#include "database_columns.h"
#include "field_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace fielddef::odbc {

struct DatabaseRows {
    std::vector<tool::FieldRow> rows;
    // What the user should know: a type chosen for want of a better one, a
    // name written otherwise than the database spells it, no samples.
    std::vector<std::u16string> notes;
};

[[nodiscard]] DatabaseRows rowsFromColumns(const SampledColumns& sampled);

// What rows read from a table come from, as a file's comment line names
// it: the data source as dataSourceName shows it, and the table.
[[nodiscard]] std::u16string tableOrigin(std::u16string_view connectionString, const DatabaseTable& table);

// The table of a new file holding the rows, its comment line naming what
// they come from (`source`: a data source and table, never a password).
[[nodiscard]] tool::FieldTable tableFromRows(const std::vector<tool::FieldRow>& rows, const std::u16string& source);

} // namespace fielddef::odbc
