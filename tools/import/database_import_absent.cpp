// fielddef-import built without ODBC (FIELDDEF_ODBC=OFF: the Linux
// release, linked fully static, cannot load an ODBC driver manager): the
// database options are known, and say so.
#include "database_import.h"

#include "exit_status.h"

namespace fielddef::tool {

int runDatabaseImport(const std::vector<std::u16string>&, std::ostream&, std::ostream& errors)
{
    errors << "fielddef-import: this build has no import from a database (--odbc, --dsn, --table, --query, "
              "--list-tables, --list-dsn): ODBC was left out of it; use the Windows release, or a build "
              "configured with FIELDDEF_ODBC=ON\n";
    return toolkit::exit_status::unavailable;
}

} // namespace fielddef::tool
