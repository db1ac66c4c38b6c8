#include "database_type.h"

#include "definitions/definition_grammar.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace fielddef::odbc {
namespace {

// A character type whose count the driver does not give.
constexpr std::uint32_t unknownLength = 255;

std::u16string lowerAscii(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return lower;
}

// The declared name without its arguments: "decimal" of "decimal(10,2)".
std::u16string baseName(const std::u16string& typeName)
{
    std::u16string lower = lowerAscii(typeName);
    lower.erase(std::min(lower.find(u'('), lower.size()));
    while (!lower.empty() && lower.back() == u' ')
        lower.pop_back();
    return lower;
}

// The scale in "decimal(10,2)"; `otherwise` without one.
SQLSMALLINT declaredScale(const std::u16string& typeName, SQLSMALLINT otherwise)
{
    const std::size_t comma = typeName.find(u',');
    if (comma == typeName.npos)
        return otherwise;
    SQLSMALLINT scale = 0;
    for (std::size_t i = comma + 1; i < typeName.size() && typeName[i] >= u'0' && typeName[i] <= u'9'; ++i)
        scale = SQLSMALLINT(std::min(scale * 10 + (typeName[i] - u'0'), 0x7FFF));
    return scale;
}

bool isOneOf(const std::u16string& name, std::initializer_list<std::u16string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A type that may stand for what the database declared otherwise: SQLite's
// driver gives its columns the type of their affinity (a decimal(10,2) is
// text, a numeric(10,2) a double).
bool isVagueType(SQLSMALLINT sqlType)
{
    return sqlType == SQL_CHAR || sqlType == SQL_VARCHAR || sqlType == SQL_WCHAR || sqlType == SQL_WVARCHAR ||
           sqlType == SQL_LONGVARCHAR || sqlType == SQL_WLONGVARCHAR || sqlType == SQL_REAL || sqlType == SQL_FLOAT ||
           sqlType == SQL_DOUBLE || sqlType == SQL_UNKNOWN_TYPE;
}

ColumnType decimal(const ResultColumn& column, SQLSMALLINT scale)
{
    const bool saysMoney = lowerAscii(column.name).find(u"money") != std::u16string::npos ||
                           lowerAscii(column.typeName).find(u"money") != std::u16string::npos;
    if (saysMoney && scale <= 4)
        return {u"currency"};
    return {u"number"};
}

ColumnType string(const ResultColumn& column, std::u16string note = {})
{
    if (column.size == 0)
        return {u"string", unknownLength, note.empty() ? u"the driver gives no length: 255" : note};
    if (column.size > SQLULEN(maxStringCharacters))
        return {u"string", std::uint32_t(maxStringCharacters),
                u"longer than a string can be: cut to its largest count"};
    return {u"string", std::uint32_t(column.size), std::move(note)};
}

// What the declared name says where the SQL type is vague.
std::optional<ColumnType> byDeclaredName(const ResultColumn& column)
{
    const std::u16string name = baseName(column.typeName);
    if (isOneOf(name, {u"money", u"smallmoney"}))
        return ColumnType{u"currency"};
    if (isOneOf(name, {u"decimal", u"numeric"}))
        return decimal(column, declaredScale(column.typeName, column.scale));
    if (isOneOf(name, {u"text", u"ntext", u"clob", u"nclob", u"mediumtext", u"longtext"}))
        return ColumnType{u"memo"};
    if (isOneOf(name, {u"blob", u"bytea", u"image", u"mediumblob", u"longblob"}))
        return ColumnType{u"blob"};
    if (isOneOf(name, {u"boolean", u"bool"}))
        return ColumnType{u"bool"};
    if (isOneOf(name, {u"datetime", u"timestamp"}))
        return ColumnType{u"datetime"};
    return std::nullopt;
}

} // namespace

ColumnType databaseType(const ResultColumn& column)
{
    if (isVagueType(column.sqlType))
        if (std::optional<ColumnType> declared = byDeclaredName(column))
            return *declared;
    switch (column.sqlType) {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
            return string(column);
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR:
            return {u"memo"};
        case SQL_BIT:
            return {u"bool"};
        case SQL_TINYINT:
            return {column.isUnsigned ? u"byte" : u"char"};
        case SQL_SMALLINT:
            return {column.isUnsigned ? u"ushort" : u"short"};
        case SQL_INTEGER:
            return {column.isUnsigned ? u"ulong" : u"long"};
        case SQL_BIGINT:
            return {u"number", 0, u"a 64-bit integer: number, since the driver has none (exact to 2^53)"};
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return decimal(column, column.scale);
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return {u"number"};
        case SQL_TYPE_DATE:
        case SQL_DATE:
            return {u"date"};
        case SQL_TYPE_TIME:
        case SQL_TIME:
            return {u"time"};
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            return {u"datetime"};
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return {u"blob"};
        case SQL_GUID:
            return {u"string", 36};
        default:
            return string(column, u"a type without a field type of its own (" + column.typeName + u"): string");
    }
}

} // namespace fielddef::odbc
