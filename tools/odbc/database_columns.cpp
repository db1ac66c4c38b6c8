#include "database_columns.h"

#include "definitions/definition_grammar.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

// More than a definition line can hold, so that no sample is cut short here.
constexpr std::size_t sampleChars = maxDefinitionLineBytes + 1;
constexpr std::size_t catalogChars = 256;

// SQLTablesW's and SQLColumnsW's result columns.
constexpr SQLUSMALLINT schemaColumn = 2;
constexpr SQLUSMALLINT tableColumn = 3;
constexpr SQLUSMALLINT columnNameColumn = 4;
constexpr SQLUSMALLINT dataTypeColumn = 5;
constexpr SQLUSMALLINT typeNameColumn = 6;
constexpr SQLUSMALLINT columnSizeColumn = 7;
constexpr SQLUSMALLINT decimalDigitsColumn = 9;

bool sameIgnoringAsciiCase(const std::u16string& a, const std::u16string& b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// The identifier between the driver's quotes, a quote in it doubled.
std::u16string quoted(const std::u16string& name, const std::u16string& quote)
{
    std::u16string text = quote;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t next = std::min(name.find(quote, at), name.size());
        text.append(name, at, next - at);
        if (next < name.size())
            text += quote + quote;
        at = next < name.size() ? next + quote.size() : next;
    }
    return text + quote;
}

// The driver's identifier quote; empty when it has none (it answers " ").
std::u16string identifierQuote(const OdbcConnection& connection)
{
    std::u16string quote = connection.infoText(SQL_IDENTIFIER_QUOTE_CHAR);
    return quote == u" " ? std::u16string() : quote;
}

// The first row of a result whose columns are `count`.
void readSample(OdbcStatement& statement, std::size_t count, SampledColumns& sampled)
{
    sampled.hasSample = statement.fetch();
    if (!sampled.hasSample)
        return;
    for (std::size_t column = 1; column <= count; ++column)
        sampled.sample.push_back(statement.text(SQLUSMALLINT(column), sampleChars));
}

} // namespace

std::u16string qualifiedName(const DatabaseTable& table)
{
    return table.schema.empty() ? table.name : table.schema + u"." + table.name;
}

std::vector<DatabaseTable> listTables(const OdbcConnection& connection)
{
    OdbcStatement statement(connection);
    statement.tables(nullptr, nullptr);
    std::vector<DatabaseTable> tables;
    while (statement.fetch())
        tables.push_back({statement.text(schemaColumn, catalogChars).value_or(std::u16string()),
                          statement.text(tableColumn, catalogChars).value_or(std::u16string())});
    return tables;
}

std::optional<DatabaseTable> findTable(const OdbcConnection& connection, const std::u16string& given)
{
    const std::vector<DatabaseTable> tables = listTables(connection);
    const auto named = [&](const DatabaseTable& table, auto same) {
        return same(qualifiedName(table), given) || same(table.name, given);
    };
    const auto exact = std::find_if(tables.begin(), tables.end(), [&](const DatabaseTable& table) {
        return named(table, [](const std::u16string& a, const std::u16string& b) { return a == b; });
    });
    if (exact != tables.end())
        return *exact;
    std::optional<DatabaseTable> found;
    for (const DatabaseTable& table : tables) {
        if (!named(table, sameIgnoringAsciiCase))
            continue;
        if (found)
            return std::nullopt;
        found = table;
    }
    return found;
}

SampledColumns tableColumns(const OdbcConnection& connection, const DatabaseTable& table)
{
    SampledColumns sampled;
    {
        OdbcStatement catalog(connection);
        catalog.columns(table.schema.empty() ? nullptr : &table.schema, table.name);
        while (catalog.fetch()) {
            // The names are patterns to SQLColumnsW: "_" matches any character.
            if (catalog.text(tableColumn, catalogChars) != table.name ||
                (!table.schema.empty() && catalog.text(schemaColumn, catalogChars) != table.schema))
                continue;
            ResultColumn column;
            column.name = catalog.text(columnNameColumn, catalogChars).value_or(std::u16string());
            column.sqlType = SQLSMALLINT(catalog.number(dataTypeColumn).value_or(SQL_UNKNOWN_TYPE));
            column.typeName = catalog.text(typeNameColumn, catalogChars).value_or(std::u16string());
            column.size = SQLULEN(std::max<SQLINTEGER>(catalog.number(columnSizeColumn).value_or(0), 0));
            column.scale = SQLSMALLINT(catalog.number(decimalDigitsColumn).value_or(0));
            sampled.columns.push_back(std::move(column));
        }
    }
    if (sampled.columns.empty())
        return sampled;

    const std::u16string quote = identifierQuote(connection);
    if (quote.empty()) {
        sampled.note = u"the driver quotes no names, so no row is read for samples";
        return sampled;
    }
    std::u16string select = u"SELECT ";
    for (std::size_t i = 0; i < sampled.columns.size(); ++i)
        select += (i ? u", " : u"") + quoted(sampled.columns[i].name, quote);
    select += u" FROM ";
    if (!table.schema.empty())
        select += quoted(table.schema, quote) + u".";
    select += quoted(table.name, quote);

    OdbcStatement statement(connection);
    statement.limitRows(1);
    statement.prepare(select);
    statement.execute();
    // Signedness is a property of the result, not of the catalog's answer.
    for (std::size_t i = 0; i < sampled.columns.size(); ++i)
        sampled.columns[i].isUnsigned = statement.describe(SQLUSMALLINT(i + 1)).isUnsigned;
    readSample(statement, sampled.columns.size(), sampled);
    return sampled;
}

SampledColumns queryColumns(const OdbcConnection& connection, const std::u16string& query)
{
    SampledColumns sampled;
    OdbcStatement statement(connection);
    statement.limitRows(1);
    statement.prepare(query);
    // Asked before it runs: a statement without a result (an UPDATE, a
    // DROP) is never run for its columns.
    const SQLSMALLINT count = statement.columnCount();
    if (count == 0)
        return sampled;
    statement.execute();
    for (SQLSMALLINT column = 1; column <= count; ++column)
        sampled.columns.push_back(statement.describe(SQLUSMALLINT(column)));
    readSample(statement, std::size_t(count), sampled);
    return sampled;
}

} // namespace fielddef::odbc
