#include "odbc_environment.h"

#include "odbc_error.h"

#include <algorithm>
#ifndef _WIN32
#include <clocale>
#endif

namespace fielddef::odbc {
namespace {

// Longer names than SQL_MAX_DSN_LENGTH exist; the manager truncates to these.
constexpr SQLSMALLINT nameChars = 256;
constexpr SQLSMALLINT driverChars = 512;

SQLHANDLE newEnvironment()
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle)))
        throw OdbcError(OdbcStep::Environment, {});
    return handle;
}

std::u16string upTo(std::u16string text, SQLSMALLINT length)
{
    text.resize(std::size_t(std::max<SQLSMALLINT>(0, std::min<SQLSMALLINT>(length, SQLSMALLINT(text.size() - 1)))));
    return text;
}

} // namespace

OdbcEnvironment::OdbcEnvironment() : handle_(newEnvironment())
{
#ifndef _WIN32
    // unixODBC and its drivers turn wide text into the bytes they pass on
    // through the C library, which writes UTF-8 only under a UTF-8 LC_CTYPE:
    // in the "C" locale a name beyond ASCII matches nothing.
    std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
    check(SQLSetEnvAttr(handle_.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, handle_.get(), OdbcStep::Environment);
}

std::vector<DataSource> OdbcEnvironment::dataSources() const
{
    std::vector<DataSource> sources;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        std::u16string name(nameChars, u'\0');
        std::u16string driver(driverChars, u'\0');
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT driverLength = 0;
        const SQLRETURN result = SQLDataSourcesW(handle_.get(), direction, sqlChars(name), nameChars, &nameLength,
                                                 sqlChars(driver), driverChars, &driverLength);
        if (result == SQL_NO_DATA)
            return sources;
        check(result, SQL_HANDLE_ENV, handle_.get(), OdbcStep::ListSources);
        sources.push_back({upTo(std::move(name), nameLength), upTo(std::move(driver), driverLength)});
    }
}

} // namespace fielddef::odbc
