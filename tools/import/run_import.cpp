#include "run_import.h"

#include "csv_import.h"
#include "csv_text.h"
#include "database_import.h"
#include "exit_status.h"
#include "fielddef_version.h"
#include "platform/file_reader.h"
#include "utf8.h"
#include "written_definitions.h"

#include <optional>

namespace fielddef::tool {
namespace {

using toolkit::toUtf8;
using namespace toolkit::exit_status;

constexpr const char16_t* definitionExtension = u"ttx";

constexpr const char* usage =
    "usage: fielddef-import FILE.csv [-o FILE.ttx] [--force]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --table NAME [-o FILE.ttx] [--force]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --query SELECT -o FILE.ttx [--force]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --list-tables\n"
    "       fielddef-import --list-dsn\n"
    "Makes a field definition file from a CSV file as the definition tool's Import\n"
    "followed by OK does (the header row gives the names, every data row the types,\n"
    "the first data row the samples), or from a database table's or query's columns\n"
    "and first row through ODBC, then prints what the fielddef driver makes of it,\n"
    "as fielddef-check does.\n"
    "  -o FILE.ttx        the file to write; without it, FILE.ttx beside the CSV file,\n"
    "                     or the table's name with .ttx in the current directory\n"
    "  --force            replace the file if it exists; without it an existing file\n"
    "                     is never replaced\n"
    "  --odbc CONNECTION  an ODBC connection string (\"Driver=...;Database=...\");\n"
    "                     what it lacks is not asked for\n"
    "  --dsn NAME         a data source, as --odbc \"DSN=NAME\"\n"
    "  --table NAME       the table or view, schema.name where there are schemas\n"
    "  --query SELECT     the columns of a query's result instead of a table's\n"
    "  --list-tables      print the data source's tables and views\n"
    "  --list-dsn         print the data sources this program sees, with their drivers\n"
    "  --help             this text\n"
    "  --version          the version\n"
    "Exit status: 0 written and accepted as written, 1 written with warnings,\n"
    "2 written but a logon would fail, 64 a usage error, 65 the CSV file has no\n"
    "header row or the query no result, 66 the CSV file cannot be read or the table\n"
    "does not exist, 69 the data source cannot be reached, 73 the file exists or\n"
    "cannot be written, 74 the CSV file is too large for the memory available (or\n"
    "larger than 256 MiB).\n";

struct Options {
    std::u16string csv;
    std::optional<std::u16string> output;
    bool force = false;
};

// Null with the complaint written when the arguments make no sense.
std::optional<Options> parse(const std::vector<std::u16string>& arguments, std::ostream& errors)
{
    Options options;
    bool haveCsv = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        if (argument == u"-o") {
            if (++i == arguments.size() || options.output) {
                errors << "fielddef-import: -o needs one file name\n";
                return std::nullopt;
            }
            options.output = arguments[i];
        } else if (argument == u"--force") {
            options.force = true;
        } else if (argument.size() > 1 && argument[0] == u'-') {
            errors << "fielddef-import: unknown option " << toUtf8(argument) << '\n';
            return std::nullopt;
        } else if (haveCsv) {
            errors << "fielddef-import: one CSV file at a time\n";
            return std::nullopt;
        } else {
            options.csv = argument;
            haveCsv = true;
        }
    }
    if (!haveCsv) {
        errors << "fielddef-import: no CSV file given\n";
        return std::nullopt;
    }
    return options;
}

} // namespace

int runImport(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream& errors)
{
    for (const std::u16string& argument : arguments) {
        if (argument == u"--help" || argument == u"-h") {
            out << usage;
            return 0;
        }
        if (argument == u"--version") {
            out << "fielddef-import " FIELDDEF_VERSION_TEXT "\n";
            return 0;
        }
    }
    if (asksForDatabase(arguments)) {
        const int status = runDatabaseImport(arguments, out, errors);
        if (status == usageError)
            errors << usage;
        return status;
    }
    const std::optional<Options> options = parse(arguments, errors);
    if (!options) {
        errors << usage;
        return usageError;
    }

    const std::optional<std::string> bytes = platform::readWholeFile(options->csv.c_str(), largestCsvFileBytes);
    if (!bytes) {
        errors << "fielddef-import: '" << toUtf8(options->csv) << "' cannot be read\n";
        return cannotRead;
    }
    const FieldTable table = tableFromCsv(csvText(*bytes));
    if (table.size() == 0) {
        errors << "fielddef-import: '" << toUtf8(options->csv) << "' has no header row with column names\n";
        return dataError;
    }

    const std::u16string output =
        options->output ? *options->output
                        : std::u16string(definitionPathFor(options->csv.c_str(), definitionExtension).View());
    return writeDefinitions(table, output, options->force, out, errors);
}

} // namespace fielddef::tool
