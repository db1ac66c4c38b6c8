#include "run_import.h"

#include "csv_import.h"
#include "database_import.h"
#include "exit_status.h"
#include "fielddef_version.h"
#include "row_number.h"
#include "utf8.h"
#include "written_definitions.h"

#include <optional>

namespace fielddef::tool {
namespace {

using toolkit::toUtf8;
using namespace toolkit::exit_status;

constexpr const char16_t* definitionExtension = u"ttx";

constexpr const char* usage =
    "usage: fielddef-import FILE.csv [-o FILE.ttx] [--force] [--quiet] [OVERRIDES]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --table NAME [-o FILE.ttx] [--force]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --query SELECT -o FILE.ttx [--force]\n"
    "       fielddef-import (--odbc CONNECTION | --dsn NAME) --list-tables\n"
    "       fielddef-import --list-dsn\n"
    "Makes a field definition file from a CSV file as the definition tool's Import\n"
    "followed by OK does (the header row gives the names, every data row the types,\n"
    "each column's first value the sample, written in the driver's own form, with a\n"
    "line on each column whose values were in another form), or from a database\n"
    "table's or query's columns and first row through ODBC, then prints what the\n"
    "fielddef driver makes of it, as fielddef-check does.\n"
    "  -o FILE.ttx        the file to write; without it, FILE.ttx beside the CSV file,\n"
    "                     or the table's name with .ttx in the current directory\n"
    "  --force            replace the file if it exists; without it an existing file\n"
    "                     is never replaced\n"
    "  --quiet            leave out the lines on what was decided for the CSV columns\n"
    "CSV overrides, each winning over the guess:\n"
    "  --delimiter CHAR   the separator (one character, or tab)\n"
    "  --encoding ansi|utf-8|utf-16\n"
    "                     the file's text encoding\n"
    "  --decimal-comma, --decimal-point\n"
    "                     the decimal mark where a column leaves it open\n"
    "  --day-first, --month-first\n"
    "                     the order of 01/02/2024 where a column leaves it open\n"
    "  --sample-row N     the samples from row N (the header is row 1)\n"
    "Databases:\n"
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
    "header row or is no CSV text (a workbook, say), or the query no result, 66 the\n"
    "CSV file cannot be read or the table does not exist, 69 the data source cannot\n"
    "be reached, 73 the file exists or cannot be written, 74 the memory ran out.\n";

struct Options {
    std::u16string csv;
    std::optional<std::u16string> output;
    bool force = false;
    bool quiet = false;
    ImportChoices choices;
};

std::optional<TextEncoding> encodingNamed(const std::u16string& name)
{
    if (name == u"ansi")
        return TextEncoding::Ansi;
    if (name == u"utf-8")
        return TextEncoding::Utf8;
    if (name == u"utf-16")
        return TextEncoding::Utf16LittleEndian;
    return std::nullopt;
}

std::optional<char16_t> delimiterNamed(const std::u16string& name)
{
    if (name == u"tab" || name == u"\\t")
        return u'\t';
    if (name.size() == 1 && name[0] != u'"' && name[0] != u'\r' && name[0] != u'\n')
        return name[0];
    return std::nullopt;
}

// Null with the complaint written when the arguments make no sense.
std::optional<Options> parse(const std::vector<std::u16string>& arguments, std::ostream& errors)
{
    Options options;
    ImportChoices& choices = options.choices;
    bool haveCsv = false;
    // The value after an option, or the complaint.
    auto valueOf = [&](std::size_t& i, const char* what) -> const std::u16string* {
        if (++i == arguments.size()) {
            errors << "fielddef-import: " << toUtf8(arguments[i - 1]) << " needs " << what << '\n';
            return nullptr;
        }
        return &arguments[i];
    };
    auto once = [&](bool given, const std::u16string& option) {
        if (given)
            errors << "fielddef-import: " << toUtf8(option) << " is given twice, or with its opposite\n";
        return !given;
    };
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
        } else if (argument == u"--quiet") {
            options.quiet = true;
        } else if (argument == u"--delimiter") {
            const std::u16string* value = valueOf(i, "one character, or tab");
            if (!value || !once(choices.delimiter.has_value(), argument))
                return std::nullopt;
            if (!(choices.delimiter = delimiterNamed(*value))) {
                errors << "fielddef-import: --delimiter needs one character, or tab, not '" << toUtf8(*value) << "'\n";
                return std::nullopt;
            }
        } else if (argument == u"--encoding") {
            const std::u16string* value = valueOf(i, "ansi, utf-8 or utf-16");
            if (!value || !once(choices.encoding.has_value(), argument))
                return std::nullopt;
            if (!(choices.encoding = encodingNamed(*value))) {
                errors << "fielddef-import: --encoding needs ansi, utf-8 or utf-16, not '" << toUtf8(*value) << "'\n";
                return std::nullopt;
            }
        } else if (argument == u"--decimal-comma" || argument == u"--decimal-point") {
            if (!once(choices.decimalMark.has_value(), argument))
                return std::nullopt;
            choices.decimalMark = argument == u"--decimal-comma" ? DecimalMark::Comma : DecimalMark::Point;
        } else if (argument == u"--day-first" || argument == u"--month-first") {
            if (!once(choices.dateOrder.has_value(), argument))
                return std::nullopt;
            choices.dateOrder = argument == u"--day-first" ? DateOrder::DayFirst : DateOrder::MonthFirst;
        } else if (argument == u"--sample-row") {
            const std::u16string* value = valueOf(i, "a row number, 2 or more");
            if (!value || !once(choices.sampleRow.has_value(), argument))
                return std::nullopt;
            if (!(choices.sampleRow = dataRowNumbered(*value))) {
                errors << "fielddef-import: --sample-row needs a row number, 2 or more (the header is row 1), not '"
                       << toUtf8(*value) << "'\n";
                return std::nullopt;
            }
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

// Why nothing was written, or nothing when the import gave a table.
std::optional<int> refusal(const CsvImport& imported, const std::u16string& csv, std::ostream& errors)
{
    std::string name(1, '\'');
    name.append(toUtf8(csv)).append(1, '\'');
    switch (imported.outcome) {
    case CsvImport::Outcome::Imported: return std::nullopt;
    case CsvImport::Outcome::CannotRead: errors << "fielddef-import: " << name << " cannot be read\n"; return cannotRead;
    case CsvImport::Outcome::NotText:
        errors << "fielddef-import: " << name << " is " << toUtf8(imported.notText)
               << ", not CSV text, so nothing is written. Save the sheet as CSV (Excel: File > Save As, \"CSV UTF-8\";"
                  " LibreOffice: File > Save As, \"Text CSV\"), or copy its cells and paste them into the definition"
                  " tool's grid\n";
        return dataError;
    case CsvImport::Outcome::NoHeader:
        errors << "fielddef-import: " << name << " has no header row with column names\n";
        return dataError;
    }
    return dataError;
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

    const CsvImport imported = importCsvFile(options->csv.c_str(), options->choices);
    if (const std::optional<int> status = refusal(imported, options->csv, errors))
        return *status;

    const std::u16string output =
        options->output ? *options->output
                        : std::u16string(definitionPathFor(options->csv.c_str(), definitionExtension).View());
    if (imported.dataRows == 0)
        errors << "fielddef-import: warning: '" << toUtf8(options->csv)
               << "' has no data rows, so every column is a string of 1 character\n";
    if (!options->quiet)
        for (const std::u16string& decision : imported.decisions)
            out << toUtf8(decision) << '\n';
    return writeDefinitions(imported.table, output, options->force, out, errors);
}

} // namespace fielddef::tool
