#pragma once
// A failed ODBC call: the step that failed and every diagnostic record the
// driver manager and the driver left for it.
#include "odbc_api.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fielddef::odbc {

enum class OdbcStep {
    Environment, // the driver manager could not be started
    ListSources, // SQLDataSourcesW
    Connect,     // SQLDriverConnectW
    ConnectCancelled, // SQLDriverConnectW: the user closed the driver's login dialog
    ReadCatalog, // SQLTablesW, SQLColumnsW, SQLGetInfoW
    RunQuery,    // SQLPrepareW, SQLExecute, the description of its columns
    ReadRow,     // SQLFetch, SQLGetData
};

class OdbcError : public std::runtime_error {
public:
    OdbcError(OdbcStep step, std::vector<std::u16string> records)
        : std::runtime_error("ODBC call failed"), step_(step), records_(std::move(records))
    {
    }
    [[nodiscard]] OdbcStep step() const noexcept { return step_; }
    // "STATE message", one a record, in the driver's order.
    [[nodiscard]] const std::vector<std::u16string>& records() const noexcept { return records_; }

private:
    OdbcStep step_;
    std::vector<std::u16string> records_;
};

// Every diagnostic record of the handle, as OdbcError::records holds them.
[[nodiscard]] std::vector<std::u16string> diagnosticRecords(SQLSMALLINT handleType, SQLHANDLE handle);

// Throws OdbcError for `step` with the handle's records unless `result`
// is a success (SQL_SUCCESS_WITH_INFO included).
void check(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle, OdbcStep step);

} // namespace fielddef::odbc
