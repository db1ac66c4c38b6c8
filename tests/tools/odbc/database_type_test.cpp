// The field type of a database column, from its ODBC type and, where that
// is vague, the type the database declared.
#include "database_type.h"

#include <gtest/gtest.h>

using namespace fielddef::odbc;

namespace {

struct Case {
    const char* label;
    ResultColumn column;
    std::u16string keyword;
    std::uint32_t length;
    bool noted;
};

ResultColumn column(SQLSMALLINT sqlType, std::u16string typeName, SQLULEN size = 0, SQLSMALLINT scale = 0,
                    bool isUnsigned = false, std::u16string name = u"c")
{
    return {std::move(name), sqlType, std::move(typeName), size, scale, isUnsigned};
}

} // namespace

TEST(DatabaseType, EveryOdbcTypeAsTheTableSays)
{
    const Case cases[] = {
        {"VARCHAR(n)", column(SQL_VARCHAR, u"varchar", 20), u"string", 20, false},
        {"CHAR(n)", column(SQL_CHAR, u"char", 3), u"string", 3, false},
        {"WCHAR(n)", column(SQL_WCHAR, u"nchar", 1), u"string", 1, false},
        {"WVARCHAR(n)", column(SQL_WVARCHAR, u"nvarchar", 4000), u"string", 4000, false},
        // A count no definition line can hold is cut to the largest one.
        {"VARCHAR beyond the largest count", column(SQL_VARCHAR, u"varchar", 0x7FFFFFFF), u"string", 1073741822,
         true},
        {"VARCHAR without a length", column(SQL_VARCHAR, u"varchar", 0), u"string", 255, true},
        {"LONGVARCHAR", column(SQL_LONGVARCHAR, u"text"), u"memo", 0, false},
        {"WLONGVARCHAR", column(SQL_WLONGVARCHAR, u"ntext"), u"memo", 0, false},
        {"clob declared, text reported", column(SQL_VARCHAR, u"CLOB", 0), u"memo", 0, false},
        {"BIT", column(SQL_BIT, u"bit"), u"bool", 0, false},
        {"boolean declared, text reported", column(SQL_VARCHAR, u"boolean", 1), u"bool", 0, false},
        {"TINYINT signed", column(SQL_TINYINT, u"tinyint"), u"char", 0, false},
        {"TINYINT unsigned", column(SQL_TINYINT, u"tinyint", 3, 0, true), u"byte", 0, false},
        {"SMALLINT signed", column(SQL_SMALLINT, u"smallint"), u"short", 0, false},
        {"SMALLINT unsigned", column(SQL_SMALLINT, u"smallint", 5, 0, true), u"ushort", 0, false},
        {"INTEGER signed", column(SQL_INTEGER, u"int"), u"long", 0, false},
        {"INTEGER unsigned", column(SQL_INTEGER, u"int", 10, 0, true), u"ulong", 0, false},
        {"BIGINT", column(SQL_BIGINT, u"bigint"), u"number", 0, true},
        {"DECIMAL", column(SQL_DECIMAL, u"decimal", 10, 2), u"number", 0, false},
        {"NUMERIC named money", column(SQL_NUMERIC, u"numeric", 10, 2, false, u"Price Money"), u"currency", 0, false},
        {"NUMERIC named money, scale 5", column(SQL_NUMERIC, u"numeric", 12, 5, false, u"money"), u"number", 0,
         false},
        {"money type reported as DECIMAL", column(SQL_DECIMAL, u"money", 19, 4), u"currency", 0, false},
        {"smallmoney type", column(SQL_DECIMAL, u"smallmoney", 10, 4), u"currency", 0, false},
        {"money type reported as text", column(SQL_VARCHAR, u"money", 24), u"currency", 0, false},
        {"decimal(10,2) declared, text reported", column(SQL_VARCHAR, u"decimal(10,2)", 2), u"number", 0, false},
        {"numeric(10,2) declared, double reported, named money",
         column(SQL_DOUBLE, u"NUMERIC(10,2)", 15, 0, false, u"price money"), u"currency", 0, false},
        {"REAL", column(SQL_REAL, u"real"), u"number", 0, false},
        {"FLOAT", column(SQL_FLOAT, u"float"), u"number", 0, false},
        {"DOUBLE", column(SQL_DOUBLE, u"double precision"), u"number", 0, false},
        {"DATE", column(SQL_TYPE_DATE, u"date"), u"date", 0, false},
        {"TIME", column(SQL_TYPE_TIME, u"time"), u"time", 0, false},
        {"TIMESTAMP", column(SQL_TYPE_TIMESTAMP, u"timestamp"), u"datetime", 0, false},
        {"datetime declared, text reported", column(SQL_VARCHAR, u"datetime", 0), u"datetime", 0, false},
        {"BINARY", column(SQL_BINARY, u"binary", 16), u"blob", 0, false},
        {"VARBINARY", column(SQL_VARBINARY, u"varbinary", 100), u"blob", 0, false},
        {"LONGVARBINARY", column(SQL_LONGVARBINARY, u"bytea"), u"blob", 0, false},
        {"bytea declared, text reported", column(SQL_VARCHAR, u"bytea", 0), u"blob", 0, false},
        {"GUID", column(SQL_GUID, u"uuid", 36), u"string", 36, false},
        {"anything else", column(SQL_INTERVAL_DAY, u"interval", 10), u"string", 10, true},
    };
    for (const Case& c : cases) {
        const ColumnType type = databaseType(c.column);
        EXPECT_EQ(type.keyword, c.keyword) << c.label;
        EXPECT_EQ(type.length, c.length) << c.label;
        EXPECT_EQ(!type.note.empty(), c.noted) << c.label;
    }
}
