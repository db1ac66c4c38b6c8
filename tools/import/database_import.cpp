#include "database_import.h"

#include "connection_text.h"
#include "database_columns.h"
#include "database_rows.h"
#include "exit_status.h"
#include "odbc_connection.h"
#include "utf8.h"
#include "written_definitions.h"

#include <algorithm>
#include <optional>

namespace fielddef::tool {
namespace {

using namespace toolkit::exit_status;
using toolkit::toUtf8;

constexpr std::u16string_view definitionSuffix = u".ttx";

struct DatabaseOptions {
    std::optional<std::u16string> connection;
    std::optional<std::u16string> table;
    std::optional<std::u16string> query;
    std::optional<std::u16string> output;
    bool listTables = false;
    bool listSources = false;
    bool force = false;
};

// The option's value into `into`; false with the complaint written when
// it is missing or given twice.
bool takeValue(const std::vector<std::u16string>& arguments, std::size_t& i, std::optional<std::u16string>& into,
               std::ostream& errors)
{
    if (++i == arguments.size() || into) {
        errors << "fielddef-import: " << toUtf8(arguments[i - 1]) << " needs one value\n";
        return false;
    }
    into = arguments[i];
    return true;
}

std::optional<DatabaseOptions> parse(const std::vector<std::u16string>& arguments, std::ostream& errors)
{
    DatabaseOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        bool taken = true;
        if (argument == u"--odbc" || argument == u"--dsn") {
            std::optional<std::u16string> given;
            if (!takeValue(arguments, i, given, errors))
                return std::nullopt;
            if (options.connection) {
                errors << "fielddef-import: one data source at a time (--odbc or --dsn, once)\n";
                return std::nullopt;
            }
            options.connection = argument == u"--dsn" ? odbc::dsnConnectionString(*given) : *given;
        }
        else if (argument == u"--table")
            taken = takeValue(arguments, i, options.table, errors);
        else if (argument == u"--query")
            taken = takeValue(arguments, i, options.query, errors);
        else if (argument == u"-o")
            taken = takeValue(arguments, i, options.output, errors);
        else if (argument == u"--list-tables")
            options.listTables = true;
        else if (argument == u"--list-dsn")
            options.listSources = true;
        else if (argument == u"--force")
            options.force = true;
        else {
            errors << "fielddef-import: " << toUtf8(argument) << " is no option of an import from a database\n";
            return std::nullopt;
        }
        if (!taken)
            return std::nullopt;
    }
    if (options.listSources) {
        if (options.connection || options.table || options.query || options.listTables || options.output) {
            errors << "fielddef-import: --list-dsn takes no other option\n";
            return std::nullopt;
        }
        return options;
    }
    if (!options.connection) {
        errors << "fielddef-import: --odbc or --dsn names the data source\n";
        return std::nullopt;
    }
    if (int(bool(options.table)) + int(bool(options.query)) + int(options.listTables) != 1) {
        errors << "fielddef-import: one of --table, --query and --list-tables\n";
        return std::nullopt;
    }
    if (options.query && !options.output) {
        errors << "fielddef-import: --query needs -o to name the file\n";
        return std::nullopt;
    }
    return options;
}

// Our sentence, then each of the driver's records on a line of its own.
void complain(std::ostream& errors, const std::u16string& sentence, const std::vector<std::u16string>& records,
              const std::u16string& connection)
{
    errors << "fielddef-import: " << toUtf8(sentence) << (records.empty() ? "\n" : ":\n");
    for (const std::u16string& record : records)
        errors << "  " << toUtf8(odbc::withoutPasswords(record, connection)) << '\n';
}

int failed(const odbc::OdbcError& error, const std::u16string& connection, std::ostream& errors)
{
    const std::u16string source = odbc::dataSourceName(connection);
    switch (error.step()) {
        case odbc::OdbcStep::Environment:
            complain(errors, u"the ODBC driver manager cannot be started", error.records(), connection);
            return unavailable;
        case odbc::OdbcStep::ListSources:
            complain(errors, u"the data sources cannot be listed", error.records(), connection);
            return unavailable;
        case odbc::OdbcStep::Connect:
        case odbc::OdbcStep::ConnectCancelled: // it never prompts
            complain(errors, u"cannot connect to the data source (" + source + u")", error.records(), connection);
            return unavailable;
        case odbc::OdbcStep::RunQuery:
            complain(errors, u"the database refuses the query", error.records(), connection);
            return dataError;
        case odbc::OdbcStep::ReadCatalog:
        case odbc::OdbcStep::ReadRow:
            break;
    }
    complain(errors, u"the data source (" + source + u") failed while it was read", error.records(), connection);
    return unavailable;
}

// The table's name as a file name in the current directory.
std::u16string fileNameFor(const std::u16string& table)
{
    std::u16string name = table;
    const auto unfit = [](char16_t c) {
        return c < u' ' || std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
    };
    std::replace_if(name.begin(), name.end(), unfit, u'_');
    return name + std::u16string(definitionSuffix);
}

// A table's first row is read by a query of ours: its failure is the
// table's, not a query the user wrote.
odbc::SampledColumns sampledTable(const odbc::OdbcConnection& connection, const odbc::DatabaseTable& table)
{
    try {
        return odbc::tableColumns(connection, table);
    } catch (const odbc::OdbcError& error) {
        if (error.step() != odbc::OdbcStep::RunQuery)
            throw;
        throw odbc::OdbcError(odbc::OdbcStep::ReadRow, error.records());
    }
}

int listSources(std::ostream& out)
{
    const odbc::OdbcEnvironment environment;
    for (const odbc::DataSource& source : environment.dataSources())
        out << toUtf8(source.name) << '\t' << toUtf8(source.driver) << '\n';
    return 0;
}

int importFrom(const DatabaseOptions& options, std::ostream& out, std::ostream& errors)
{
    const std::u16string& connectionString = *options.connection;
    const odbc::OdbcEnvironment environment;
    const odbc::OdbcConnection connection(environment, connectionString);
    const std::u16string source = odbc::dataSourceName(connectionString);
    if (options.listTables) {
        for (const odbc::DatabaseTable& table : odbc::listTables(connection))
            out << toUtf8(odbc::qualifiedName(table)) << '\n';
        return 0;
    }

    odbc::SampledColumns sampled;
    std::u16string origin;
    if (options.table) {
        const std::optional<odbc::DatabaseTable> table = odbc::findTable(connection, *options.table);
        if (table)
            sampled = sampledTable(connection, *table);
        if (sampled.columns.empty()) {
            errors << "fielddef-import: the data source (" << toUtf8(source) << ") has no table or view named '"
                   << toUtf8(*options.table) << "' (--list-tables lists them)\n";
            return cannotRead;
        }
        origin = odbc::tableOrigin(connectionString, *table);
    } else {
        sampled = odbc::queryColumns(connection, *options.query);
        if (sampled.columns.empty()) {
            errors << "fielddef-import: the query gives no result with columns\n";
            return dataError;
        }
        origin = source + u", a query";
    }

    const odbc::DatabaseRows made = odbc::rowsFromColumns(sampled);
    for (const std::u16string& note : made.notes)
        errors << "fielddef-import: note: " << toUtf8(note) << '\n';
    const std::u16string output = options.output ? *options.output : fileNameFor(*options.table);
    return writeDefinitions(odbc::tableFromRows(made.rows, origin), output, options.force, out, errors);
}

} // namespace

int runDatabaseImport(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors)
{
    const std::optional<DatabaseOptions> options = parse(arguments, errors);
    if (!options)
        return usageError;
    try {
        return options->listSources ? listSources(out) : importFrom(*options, out, errors);
    } catch (const odbc::OdbcError& error) {
        return failed(error, options->connection.value_or(std::u16string()), errors);
    }
}

} // namespace fielddef::tool
