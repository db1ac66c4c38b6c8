#include "odbc_statement.h"

#include "odbc_error.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

constexpr SQLSMALLINT nameChars = 256;
constexpr std::size_t chunkChars = 512;
const std::u16string tableKinds = u"TABLE,VIEW";

SQLHANDLE newStatement(const OdbcConnection& connection)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    check(SQLAllocHandle(SQL_HANDLE_STMT, connection.get(), &handle), SQL_HANDLE_DBC, connection.get(),
          OdbcStep::ReadCatalog);
    return handle;
}

SQLWCHAR* optionalChars(const std::u16string* text) { return text ? sqlChars(*text) : nullptr; }
SQLSMALLINT optionalLength(const std::u16string* text) { return text ? SQL_NTS : 0; }

} // namespace

OdbcStatement::OdbcStatement(const OdbcConnection& connection) : handle_(newStatement(connection)) {}

void OdbcStatement::check(SQLRETURN result, OdbcStep step) const
{
    odbc::check(result, SQL_HANDLE_STMT, handle_.get(), step);
}

void OdbcStatement::tables(const std::u16string* schema, const std::u16string* table)
{
    check(SQLTablesW(handle_.get(), nullptr, 0, optionalChars(schema), optionalLength(schema), optionalChars(table),
                     optionalLength(table), sqlChars(tableKinds), SQL_NTS),
          OdbcStep::ReadCatalog);
}

void OdbcStatement::columns(const std::u16string* schema, const std::u16string& table)
{
    check(SQLColumnsW(handle_.get(), nullptr, 0, optionalChars(schema), optionalLength(schema), sqlChars(table),
                      SQL_NTS, nullptr, 0),
          OdbcStep::ReadCatalog);
}

void OdbcStatement::limitRows(SQLULEN rows)
{
    check(SQLSetStmtAttrW(handle_.get(), SQL_ATTR_MAX_ROWS, reinterpret_cast<SQLPOINTER>(rows), 0),
          OdbcStep::RunQuery);
}

void OdbcStatement::prepare(const std::u16string& sql)
{
    check(SQLPrepareW(handle_.get(), sqlChars(sql), SQL_NTS), OdbcStep::RunQuery);
}

void OdbcStatement::execute()
{
    const SQLRETURN result = SQLExecute(handle_.get());
    // A statement that changes nothing answers SQL_NO_DATA: no failure, and no result either.
    if (result != SQL_NO_DATA)
        check(result, OdbcStep::RunQuery);
}

SQLSMALLINT OdbcStatement::columnCount()
{
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(handle_.get(), &count), OdbcStep::RunQuery);
    return count;
}

ResultColumn OdbcStatement::describe(SQLUSMALLINT column)
{
    ResultColumn described;
    std::u16string name(nameChars, u'\0');
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT nullable = 0;
    check(SQLDescribeColW(handle_.get(), column, sqlChars(name), nameChars, &nameLength, &described.sqlType,
                          &described.size, &described.scale, &nullable),
          OdbcStep::RunQuery);
    name.resize(std::size_t(std::clamp<SQLSMALLINT>(nameLength, 0, nameChars - 1)));
    described.name = std::move(name);

    std::u16string typeName(nameChars, u'\0');
    SQLSMALLINT typeBytes = 0;
    check(SQLColAttributeW(handle_.get(), column, SQL_DESC_TYPE_NAME, sqlChars(typeName),
                           SQLSMALLINT(nameChars * sizeof(SQLWCHAR)), &typeBytes, nullptr),
          OdbcStep::RunQuery);
    typeName.resize(std::min<std::size_t>(std::size_t(std::max<SQLSMALLINT>(typeBytes, 0)) / sizeof(SQLWCHAR),
                                          nameChars - 1));
    described.typeName = std::move(typeName);

    SQLLEN isUnsigned = SQL_FALSE;
    check(SQLColAttributeW(handle_.get(), column, SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned),
          OdbcStep::RunQuery);
    described.isUnsigned = isUnsigned == SQL_TRUE;
    return described;
}

bool OdbcStatement::fetch()
{
    const SQLRETURN result = SQLFetch(handle_.get());
    if (result == SQL_NO_DATA)
        return false;
    check(result, OdbcStep::ReadRow);
    return true;
}

std::optional<std::u16string> OdbcStatement::text(SQLUSMALLINT column, std::size_t maxChars)
{
    // Read in parts until the value ends or enough of it is there; the
    // driver says how much is left when a part is cut (01004).
    std::u16string value;
    std::u16string chunk(chunkChars + 1, u'\0');
    while (value.size() < maxChars) {
        SQLLEN bytes = 0;
        const SQLRETURN result = SQLGetData(handle_.get(), column, SQL_C_WCHAR, sqlChars(chunk),
                                            SQLLEN(chunk.size() * sizeof(SQLWCHAR)), &bytes);
        if (result == SQL_NO_DATA)
            break;
        check(result, OdbcStep::ReadRow);
        if (bytes == SQL_NULL_DATA)
            return std::nullopt;
        const bool whole =
            result == SQL_SUCCESS || (bytes != SQL_NO_TOTAL && std::size_t(bytes) / sizeof(SQLWCHAR) <= chunkChars);
        const std::size_t got = whole ? std::size_t(bytes) / sizeof(SQLWCHAR) : chunkChars;
        value.append(chunk, 0, std::min(got, chunkChars));
        if (whole)
            break;
    }
    if (value.size() > maxChars)
        value.resize(maxChars);
    return value;
}

std::optional<SQLINTEGER> OdbcStatement::number(SQLUSMALLINT column)
{
    SQLINTEGER value = 0;
    SQLLEN indicator = 0;
    check(SQLGetData(handle_.get(), column, SQL_C_SLONG, &value, 0, &indicator), OdbcStep::ReadRow);
    if (indicator == SQL_NULL_DATA)
        return std::nullopt;
    return value;
}

} // namespace fielddef::odbc
