#pragma once
// The driver manager for one program run, speaking ODBC 3.
#include "odbc_handle.h"

#include <string>
#include <vector>

namespace fielddef::odbc {

struct DataSource {
    std::u16string name;
    std::u16string driver; // the driver's description, as the manager lists it
};

class OdbcEnvironment {
public:
    // Throws OdbcError (Environment) when the driver manager cannot be started.
    OdbcEnvironment();

    [[nodiscard]] SQLHANDLE get() const noexcept { return handle_.get(); }
    // The user and the system data sources, in the manager's order. A
    // 32-bit program sees the 32-bit ones only.
    [[nodiscard]] std::vector<DataSource> dataSources() const;

private:
    OdbcHandle<SQL_HANDLE_ENV> handle_;
};

} // namespace fielddef::odbc
