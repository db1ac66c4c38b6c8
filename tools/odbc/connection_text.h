#pragma once
// What of a connection string may be shown. A password (PWD=, Password=)
// never is: not in output, errors, nor the file written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fielddef::odbc {

// The string's KEY=value attributes in order, keys in upper case, a
// {braced} value without its braces ("}}" in it as "}").
[[nodiscard]] std::vector<std::pair<std::u16string, std::u16string>> connectionAttributes(std::u16string_view text);

// The data source the string names, as a file's comment line and our own
// messages show it: its DSN, DRIVER, SERVER and DATABASE attributes.
[[nodiscard]] std::u16string dataSourceName(std::u16string_view connectionString);

// The connection string of the data source named `name`: "DSN=name", the
// name in braces (a "}" in it doubled) where it holds what would end it.
[[nodiscard]] std::u16string dsnConnectionString(const std::u16string& name);

// What a box that takes either a data source's name or a whole connection
// string was given, as a connection string: text with an "=" is one (no
// data source's name may hold an "="), other text names a data source.
[[nodiscard]] std::u16string connectionStringFor(const std::u16string& typed);

// `text` with every password of the connection string in it as "***", for
// a driver's message, which may repeat what it was given.
[[nodiscard]] std::u16string withoutPasswords(std::u16string text, std::u16string_view connectionString);

} // namespace fielddef::odbc
