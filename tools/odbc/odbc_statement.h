#pragma once
// One statement on a connection: a catalog function's result or a query's.
// Columns are numbered from 1, as ODBC numbers them.
#include "odbc_connection.h"
#include "odbc_error.h"

#include <cstddef>
#include <optional>
#include <string>

namespace fielddef::odbc {

// What the driver says of one column of a result.
struct ResultColumn {
    std::u16string name;
    SQLSMALLINT sqlType = SQL_UNKNOWN_TYPE;
    std::u16string typeName; // the database's own name of the type
    SQLULEN size = 0;
    SQLSMALLINT scale = 0;
    bool isUnsigned = false;
};

class OdbcStatement {
public:
    explicit OdbcStatement(const OdbcConnection& connection);

    // The tables and views; null arguments match every name. Names are
    // search patterns here: callers compare the names they get back.
    void tables(const std::u16string* schema, const std::u16string* table);
    void columns(const std::u16string* schema, const std::u16string& table);
    // At most this many rows from the next query.
    void limitRows(SQLULEN rows);
    void prepare(const std::u16string& sql);
    void execute();

    [[nodiscard]] SQLSMALLINT columnCount();
    [[nodiscard]] ResultColumn describe(SQLUSMALLINT column);
    // False after the last row.
    [[nodiscard]] bool fetch();
    // The value as text, at most `maxChars` of it; null for NULL.
    [[nodiscard]] std::optional<std::u16string> text(SQLUSMALLINT column, std::size_t maxChars);
    // A catalog result's small number (a type, a scale); null for NULL.
    [[nodiscard]] std::optional<SQLINTEGER> number(SQLUSMALLINT column);

private:
    void check(SQLRETURN result, OdbcStep step) const;

    OdbcHandle<SQL_HANDLE_STMT> handle_;
};

} // namespace fielddef::odbc
