#pragma once
// One connection to a data source, closed with the object.
#include "odbc_environment.h"

#include <string>

namespace fielddef::odbc {

class OdbcConnection {
public:
    // Connects without prompting: whatever the string lacks is not asked
    // for. Throws OdbcError (Connect) with the driver's records.
    OdbcConnection(const OdbcEnvironment& environment, const std::u16string& connectionString);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    [[nodiscard]] SQLHANDLE get() const noexcept { return handle_.get(); }
    // SQLGetInfoW's text for `info` (SQL_IDENTIFIER_QUOTE_CHAR, ...).
    [[nodiscard]] std::u16string infoText(SQLUSMALLINT info) const;

private:
    OdbcHandle<SQL_HANDLE_DBC> handle_;
};

} // namespace fielddef::odbc
