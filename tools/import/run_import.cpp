#include "run_import.h"

#include "csv_import.h"
#include "csv_text.h"
#include "definition_text.h"
#include "exit_status.h"
#include "fielddef_version.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "run_checker.h"
#include "utf8.h"

#include <optional>

namespace fielddef::tool {
namespace {

using toolkit::toUtf8;
using namespace toolkit::exit_status;

constexpr const char16_t* definitionExtension = u"ttx";

constexpr const char* usage =
    "usage: fielddef-import FILE.csv [-o FILE.ttx] [--force]\n"
    "Makes a field definition file from a CSV file as the definition tool's Import\n"
    "followed by OK does (the header row gives the names, every data row the types,\n"
    "the first data row the samples), then prints what the fielddef driver makes of\n"
    "it, as fielddef-check does.\n"
    "  -o FILE.ttx  the file to write; without it, FILE.ttx beside the CSV file\n"
    "  --force      replace the file if it exists; without it an existing file is\n"
    "               never replaced\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "Exit status: 0 written and accepted as written, 1 written with warnings,\n"
    "2 written but a logon would fail, 64 a usage error, 65 the CSV file has no\n"
    "header row, 66 it cannot be read, 73 the file exists or cannot be written,\n"
    "74 the CSV file is too large for the memory available (or larger than 256 MiB).\n";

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

// What the driver makes of the file written, as fielddef-check reports it.
int reportOnWritten(const std::u16string& path, std::ostream& out, std::ostream& errors)
{
    return checker::runChecker({path}, out, errors);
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
    if (!options->force && platform::fileExists(output.c_str())) {
        errors << "fielddef-import: '" << toUtf8(output)
               << "' already exists; give --force to replace it, or -o to name another file\n";
        return cannotCreate;
    }
    // Never truncated first: a failed write leaves a replaced file whole.
    if (!platform::replaceFileContents(output.c_str(), definitionFileBytes(table))) {
        errors << "fielddef-import: '" << toUtf8(output) << "' could not be written\n";
        return cannotCreate;
    }
    return reportOnWritten(output, out, errors);
}

} // namespace fielddef::tool
