#pragma once
// One connection to a data source, closed with the object.
#include "odbc_environment.h"

#include <string>

namespace fielddef::odbc {

// Whether the driver may ask for what the connection string lacks.
struct ConnectPrompt {
    // SQL_DRIVER_NOPROMPT: nothing is asked; SQL_DRIVER_COMPLETE: the
    // driver's own login dialog asks, owned by `window`, when something is
    // missing.
    SQLUSMALLINT completion = SQL_DRIVER_NOPROMPT;
    SQLHWND window = nullptr;
};

class OdbcConnection {
public:
    // Throws OdbcError (Connect) with the driver's records, or
    // (ConnectCancelled) when the user closed the driver's login dialog.
    OdbcConnection(const OdbcEnvironment& environment, const std::u16string& connectionString,
                   ConnectPrompt prompt = {});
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
