#include "odbc_connection.h"

#include "odbc_error.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

constexpr SQLSMALLINT completedChars = 1024;
constexpr SQLSMALLINT infoChars = 64;

SQLHANDLE newConnection(const OdbcEnvironment& environment)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    check(SQLAllocHandle(SQL_HANDLE_DBC, environment.get(), &handle), SQL_HANDLE_ENV, environment.get(),
          OdbcStep::Connect);
    return handle;
}

} // namespace

OdbcConnection::OdbcConnection(const OdbcEnvironment& environment, const std::u16string& connectionString,
                               ConnectPrompt prompt)
    : handle_(newConnection(environment))
{
    // The completed string is not kept: it would hold the password, also
    // one that the driver's login dialog asked for.
    std::u16string completed(completedChars, u'\0');
    SQLSMALLINT completedLength = 0;
    const SQLRETURN result = SQLDriverConnectW(handle_.get(), prompt.window, sqlChars(connectionString), SQL_NTS,
                                               sqlChars(completed), completedChars, &completedLength,
                                               prompt.completion);
    if (result == SQL_NO_DATA)
        throw OdbcError(OdbcStep::ConnectCancelled, {});
    check(result, SQL_HANDLE_DBC, handle_.get(), OdbcStep::Connect);
}

OdbcConnection::~OdbcConnection() { SQLDisconnect(handle_.get()); }

std::u16string OdbcConnection::infoText(SQLUSMALLINT info) const
{
    std::u16string text(infoChars, u'\0');
    SQLSMALLINT bytes = 0;
    check(SQLGetInfoW(handle_.get(), info, sqlChars(text), SQLSMALLINT(infoChars * sizeof(SQLWCHAR)), &bytes),
          SQL_HANDLE_DBC, handle_.get(), OdbcStep::ReadCatalog);
    text.resize(std::min<std::size_t>(std::size_t(bytes > 0 ? bytes : 0) / sizeof(SQLWCHAR), infoChars - 1));
    return text;
}

} // namespace fielddef::odbc
