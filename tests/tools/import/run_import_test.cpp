// fielddef-import's command line: the file it writes is the one the
// definition tool's Import followed by OK writes, its report the checker's.
#include "csv_import.h"
#include "csv_text.h"
#include "definition_text.h"
#include "import_run.h"
#include "run_checker.h"
#include "support/file_marks.h"
#include "support/scratch_directory.h"
#include "utf8.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::ScratchDirectory;
using fielddef::testing::fileBytes;
using fielddef::testing::ImportRun;
using fielddef::testing::runImportWith;

namespace {

constexpr std::string_view ordersCsv = "Id,Customer,Ordered\r\n10248,Vins et alcools Chevalier,1996-07-04\r\n";
// The two names differ only in case. The import still writes its file, but the checker warns about
// it, which is how the run comes to end with status 1 instead of 0.
constexpr std::string_view twinNamesCsv = "name,Name\r\nJones,Miller\r\n";
// These bytes differ from what importing ordersCsv yields, so a file that was kept can be told
// from one that was replaced.
constexpr std::string_view oldFile = "Old\tlong\t1\r\n";

ImportRun run(const std::vector<std::u16string>& arguments) { return runImportWith(arguments); }

// What Import followed by OK writes for the CSV bytes.
std::string importedThenSaved(std::string_view csv) { return definitionFileBytes(tableFromCsv(csvText(csv))); }

// What fielddef-check prints for the file.
std::string checkerReport(const std::u16string& path)
{
    std::ostringstream out, errors;
    // The checker's status and error text are dropped; only its report is compared with the
    // import's.
    checker::runChecker({path}, out, errors);
    return out.str();
}

} // namespace

TEST(RunImport, WritesWhatImportThenOkWritesAndReportsAsTheChecker)
{
    // An empty existing means that there is no orders.ttx before the run, not that there is an
    // empty one. An empty written marks a run that must fail, and such a row is checked along a
    // path of its own in the loop.
    struct Case {
        const char* label;
        std::string_view csv; // written as orders.csv
        std::vector<std::u16string> arguments; // "@" + name: that file in the scratch directory
        std::string_view existing;             // orders.ttx before the run, if not empty
        int status;
        std::u16string written; // the file that must hold Import's bytes; empty: orders.ttx stays as it was
    } cases[] = {
        {"beside the CSV", ordersCsv, {u"@orders.csv"}, {}, 0, u"orders.ttx"},
        {"-o names the file", ordersCsv, {u"@orders.csv", u"-o", u"@chosen.ttx"}, {}, 0, u"chosen.ttx"},
        {"-o before the CSV", ordersCsv, {u"-o", u"@chosen.ttx", u"@orders.csv"}, {}, 0, u"chosen.ttx"},
        {"an existing file is never replaced", ordersCsv, {u"@orders.csv"}, oldFile, 73, u""},
        {"unless --force is given", ordersCsv, {u"@orders.csv", u"--force"}, oldFile, 0, u"orders.ttx"},
        {"the checker's warnings give 1", twinNamesCsv, {u"@orders.csv"}, {}, 1, u"orders.ttx"},
        {"no header row", "\r\n\r\n", {u"@orders.csv"}, {}, 65, u""},
        {"a CSV file that is not there", ordersCsv, {u"@absent.csv"}, {}, 66, u""},
        {"a directory for a CSV file", ordersCsv, {u"@"}, {}, 66, u""},
        {"a file that cannot be written", ordersCsv, {u"@orders.csv", u"-o", u"@missing/chosen.ttx"}, {}, 73, u""},
    };
    for (const Case& c : cases) {
        // Each row gets a directory of its own, so that a file written for one row cannot pass for
        // the existing file of the next.
        ScratchDirectory scratch;
        scratch.write(u"orders.csv", c.csv);
        if (!c.existing.empty())
            scratch.write(u"orders.ttx", c.existing);
        std::vector<std::u16string> arguments;
        // With the mark removed, "@orders.csv" becomes the path of that file in the scratch
        // directory, while "-o" passes unchanged. A bare "@" leaves an empty name and so stands
        // for the directory itself.
        for (const std::u16string& argument : c.arguments)
            arguments.push_back(argument.starts_with(u"@") ? scratch.pathOf(argument.substr(1)) : argument);

        const ImportRun result = run(arguments);
        EXPECT_EQ(result.status, c.status) << c.label << ": " << result.errors;
        // A refused run has to leave orders.ttx exactly as it was: absent if the row had none,
        // otherwise with its old bytes. It prints no report, and the reason goes to the error
        // stream.
        if (c.written.empty()) {
            EXPECT_EQ(fileBytes(scratch.pathOf(u"orders.ttx")),
                      c.existing.empty() ? std::nullopt : std::optional<std::string>(c.existing))
                << c.label << ": orders.ttx as it was";
            EXPECT_EQ(result.out, "") << c.label;
            EXPECT_NE(result.errors, "") << c.label << ": says why";
            continue;
        }
        const std::u16string target = scratch.pathOf(c.written);
        // The expected bytes come from the same conversion functions that the dialog's Import and
        // OK stand for, not from a text written out here, so a change of the file format needs no
        // change in this test.
        EXPECT_EQ(fileBytes(target), importedThenSaved(c.csv)) << c.label;
        EXPECT_EQ(result.out, checkerReport(target)) << c.label;
        // A finished run leaves no file under the target's name with .partial added.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(target + u".partial"))) << c.label;
        if (c.existing.empty()) // the scratch directory removes only what it made
            std::filesystem::remove(std::filesystem::path(target));
    }
}

// Saving over a file keeps what was set on it, as the definition tool's OK does.
TEST(RunImport, AReplacedFileKeepsWhatWasSetOnIt)
{
    ScratchDirectory scratch;
    const std::u16string csv = scratch.write(u"orders.csv", ordersCsv);
    const std::u16string target = scratch.write(u"orders.ttx", oldFile);
    fielddef::testing::setMark(target);
    EXPECT_EQ(run({csv, u"--force"}).status, 0);
    EXPECT_EQ(fileBytes(target), importedThenSaved(ordersCsv));
    EXPECT_TRUE(fielddef::testing::hasMark(target));
    fielddef::testing::clearMark(target);
}

TEST(RunImport, UsageErrorsHelpAndVersion)
{
    struct Case {
        const char* label;
        std::vector<std::u16string> arguments;
        int status;
        std::string out;     // exactly, or empty
        std::string errors;  // a part of it
    } cases[] = {
        {"no CSV file", {}, 64, "", "no CSV file given"},
        {"two CSV files", {u"a.csv", u"b.csv"}, 64, "", "one CSV file at a time"},
        {"-o without a name", {u"a.csv", u"-o"}, 64, "", "-o needs one file name"},
        {"-o twice", {u"a.csv", u"-o", u"x.ttx", u"-o", u"y.ttx"}, 64, "", "-o needs one file name"},
        {"an unknown option", {u"--fast", u"a.csv"}, 64, "", "unknown option --fast"},
        {"--odbc without a value", {u"--odbc"}, 64, "", "--odbc needs one value"},
        {"a table without a data source", {u"--table", u"t"}, 64, "", "--odbc or --dsn names the data source"},
        {"two data sources", {u"--dsn", u"a", u"--odbc", u"DSN=b", u"--list-tables"}, 64, "",
         "one data source at a time"},
        {"neither a table nor a query", {u"--dsn", u"a"}, 64, "", "one of --table, --query and --list-tables"},
        {"a table and a query", {u"--dsn", u"a", u"--table", u"t", u"--query", u"SELECT 1", u"-o", u"x.ttx"}, 64,
         "", "one of --table, --query and --list-tables"},
        {"a query without -o", {u"--dsn", u"a", u"--query", u"SELECT 1"}, 64, "", "--query needs -o"},
        {"--list-dsn with a data source", {u"--list-dsn", u"--dsn", u"a"}, 64, "", "--list-dsn takes no other"},
        {"a CSV file beside a data source", {u"a.csv", u"--dsn", u"a", u"--table", u"t"}, 64, "",
         "a.csv is no option of an import from a database"},
        {"--version", {u"--version"}, 0, "fielddef-import " FIELDDEF_PROJECT_VERSION "\n", ""},
        {"--help wins over the rest", {u"a.csv", u"b.csv", u"--help"}, 0, "", ""},
    };
    for (const Case& c : cases) {
        const ImportRun result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.label;
        if (!c.out.empty()) {
            EXPECT_EQ(result.out, c.out) << c.label;
        }
        EXPECT_NE(result.errors.find(c.errors), std::string::npos) << c.label << ": " << result.errors;
        if (c.status == 64) {
            EXPECT_NE(result.errors.find("usage: fielddef-import FILE.csv [-o FILE.ttx] [--force]"), std::string::npos)
                << c.label;
        }
    }
    const std::string help = run({u"--help"}).out;
    for (const char* part : {"usage: fielddef-import FILE.csv [-o FILE.ttx] [--force]",
                             "without it an existing file\n                     is never replaced", "64 a usage error"})
        EXPECT_NE(help.find(part), std::string::npos) << "--help says: " << part;
}

#ifdef _WIN32
// Only Windows has share modes: a spreadsheet keeps the file it shows open
// for writing and lets others read it.
TEST(RunImport, ReadsACsvFileASpreadsheetHoldsOpen)
{
    ScratchDirectory scratch;
    const std::u16string csv = scratch.write(u"orders.csv", ordersCsv);
    HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(csv.c_str()), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::u16string target = scratch.pathOf(u"orders.ttx");
    EXPECT_EQ(run({csv}).status, 0);
    CloseHandle(held);
    EXPECT_EQ(fileBytes(target), importedThenSaved(ordersCsv));
    std::filesystem::remove(std::filesystem::path(target));
}
#endif
