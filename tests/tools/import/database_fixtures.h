#pragma once
// The databases that the CTest fixtures make for the tests of the import
// from a database (tests/tools/import/CMakeLists.txt), and the files an
// import writes, read back.
#include "support/file_bytes.h"
#include "support/test_data.h"
#include "utf8.h"

#include <cstdlib>
#include <string>

namespace fielddef::testing {

// Where the fixtures made the databases, as the build machine names it
// (the drivers are Linux libraries, which take Unix paths under Wine too).
inline std::string databasesDirectory()
{
    const char* directory = std::getenv("FIELDDEF_DATABASES");
    return directory ? directory : "";
}

inline std::string sqlitePath() { return databasesDirectory() + "/sqlite.db"; }

inline std::u16string sqliteConnection()
{
    return u"Driver=SQLite3;Database=" + toolkit::fromUtf8(sqlitePath()) + u";NoCreat=1";
}

// The file a fixture holds, with the SQLite database's path in place of @DATABASE@.
inline std::string expectedDefinitions(const std::string& fixture)
{
    std::string bytes = fileBytes(testDataPath("tools/import/fixtures/" + fixture)).value_or("(missing)");
    const std::string placeholder = "@DATABASE@";
    if (const std::size_t at = bytes.find(placeholder); at != bytes.npos)
        bytes.replace(at, placeholder.size(), sqlitePath());
    return bytes;
}

} // namespace fielddef::testing
