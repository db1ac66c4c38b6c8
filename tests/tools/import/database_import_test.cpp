// fielddef-import from real databases: a SQLite file through the SQLite
// ODBC driver and a private PostgreSQL server through psqlODBC, both made
// by the test fixtures (postgres_server.sh, fixtures/*.sql). Under Wine the
// calls go through Wine's odbc32.dll to the i386 driver manager and drivers.
#include "import_run.h"
#include "support/scratch_directory.h"
#include "support/test_data.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace fielddef;
using fielddef::toolkit::fromUtf8;
using fielddef::testing::ScratchDirectory;
using fielddef::testing::databasesDirectory;
using fielddef::testing::expectedDefinitions;
using fielddef::testing::fileBytes;
using fielddef::testing::ImportRun;
using fielddef::testing::programPath;
using fielddef::testing::runImportWith;
using fielddef::testing::sqliteConnection;
using fielddef::testing::sqlitePath;
using fielddef::testing::testDataPath;

namespace {

ImportRun run(const std::vector<std::u16string>& arguments) { return runImportWith(arguments); }

// A line of the server's directory: its port, or its password.
std::string serverFact(const char* name)
{
    std::string text = fileBytes(programPath(databasesDirectory() + "/postgres/" + name)).value_or("");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::u16string postgres(const std::string& password = serverFact("password"),
                        const std::string& port = serverFact("port"))
{
    return u"Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + fromUtf8(port) +
           u";Database=fielddef;UID=fielddef;PWD=" + fromUtf8(password);
}

// A file the import writes into the scratch directory, removed with the
// object (the scratch directory removes only what it made itself).
class WrittenFile {
public:
    WrittenFile(const ScratchDirectory& scratch, const std::u16string& name) : path_(scratch.pathOf(name)) {}
    ~WrittenFile()
    {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(path_), error);
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    [[nodiscard]] const std::u16string& path() const { return path_; }

private:
    std::u16string path_;
};

class DatabaseImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the fixtures there is nothing to test against: a machine
        // without the databases fails loudly.
        ASSERT_FALSE(databasesDirectory().empty()) << "FIELDDEF_DATABASES is not set";
        ASSERT_TRUE(fileBytes(programPath(sqlitePath()))) << "no SQLite database: run scripts/setup.sh";
        ASSERT_FALSE(serverFact("port").empty()) << "no PostgreSQL server: run scripts/setup.sh";
    }

    ScratchDirectory scratch;
};

struct TableCase {
    const char* label;
    std::u16string connection;
    std::u16string table;
    const char* fixture;
    int status;
};

void expectTablesAsFixtures(const std::vector<TableCase>& cases, const ScratchDirectory& scratch)
{
    for (const TableCase& c : cases) {
        const WrittenFile written(scratch, u"table.ttx");
        const std::u16string& output = written.path();
        const ImportRun result = run({u"--odbc", c.connection, u"--table", c.table, u"-o", output});
        EXPECT_EQ(result.status, c.status) << c.label << ": " << result.out << result.errors;
        EXPECT_EQ(fileBytes(output), expectedDefinitions(c.fixture)) << c.label;
        EXPECT_NE(result.out.find("Logon: accepted"), std::string::npos) << c.label << ": " << result.out;
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// psqlODBC keeps a statement's parse results after a prepared statement
// fails: a leak of the driver's, not of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:psqlodbcw.so\n"; }
#endif

TEST_F(DatabaseImport, SqliteTablesGiveTheTypesOfTheTypeTable)
{
    expectTablesAsFixtures({{"every type", sqliteConnection(), u"every type", "sqlite-every-type.ttx", 0},
                            {"names beyond ASCII, NULLs in the first row", sqliteConnection(), u"Bücher und Ähnliches",
                             "sqlite-books.ttx", 0},
                            {"an empty table", sqliteConnection(), u"empty", "sqlite-empty.ttx", 0},
                            {"names a line cannot hold", sqliteConnection(), u"awkward; names", "sqlite-awkward-names.ttx", 0},
                            {"a name in another case", sqliteConnection(), u"EMPTY", "sqlite-empty.ttx", 0}},
                           scratch);
}

TEST_F(DatabaseImport, PostgresTablesGiveTheTypesOfTheTypeTable)
{
    expectTablesAsFixtures({{"every type", postgres(), u"sales.every type", "postgres-every-type.ttx", 0},
                            {"the name alone, without its schema", postgres(), u"Bücher und Ähnliches",
                             "postgres-books.ttx", 0}},
                           scratch);
    // The server writes money with its sign and times with their fractions;
    // the file holds them as the driver reads them, and says so.
    const WrittenFile written(scratch, u"again.ttx");
    const ImportRun again = run({u"--odbc", postgres(), u"--table", u"sales.every type", u"-o", written.path()});
    EXPECT_NE(again.out.find(", 0 warnings\n"), std::string::npos) << again.out;
    for (const char* note : {"note: column 'cash': the sample '$12.34' is written as '12.34'\n",
                             "note: column 'clock': the sample '13:45:00.5' is written as '13:45:00'\n",
                             "note: column 'stamped': the sample '2024-02-29 12:45:00.25' is written as "
                             "'2024-02-29 12:45:00'\n"})
        EXPECT_NE(again.errors.find(note), std::string::npos) << note << " in:\n" << again.errors;
}

TEST_F(DatabaseImport, WithoutOutputTheTableNamesTheFileInTheCurrentDirectory)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(scratch.path()));
    const WrittenFile plain(scratch, u"every type.ttx");
    const ImportRun result = run({u"--odbc", sqliteConnection(), u"--table", u"every type"});
    std::filesystem::current_path(before);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(fileBytes(plain.path()), expectedDefinitions("sqlite-every-type.ttx"));
}

TEST_F(DatabaseImport, NotesSayWhatWasChosenAndChanged)
{
    const struct {
        std::u16string table;
        std::vector<std::string> notes;
    } cases[] = {
        {u"every type",
         {"note: column 'big': a 64-bit integer: number, since the driver has none",
          "note: column 'shape': the driver gives no length: 255"}},
        {u"empty", {"note: no rows: the fields have no samples"}},
        {u"awkward; names",
         {"note: column 'semi;colon' is written as 'semi,colon'", "note: column '日本語' is written as '?\?\?'"}},
    };
    for (const auto& c : cases) {
        const WrittenFile written(scratch, u"noted.ttx");
        const ImportRun result = run({u"--odbc", sqliteConnection(), u"--table", c.table, u"-o", written.path()});
        for (const std::string& note : c.notes)
            EXPECT_NE(result.errors.find(note), std::string::npos) << note << " in:\n" << result.errors;
    }
}

TEST_F(DatabaseImport, TablesAreListedSchemaQualifiedWhereThereAreSchemas)
{
    const struct {
        const char* label;
        std::u16string connection;
        std::string listed;
    } cases[] = {
        {"SQLite", sqliteConnection(), "every type\nBücher und Ähnliches\nempty\nawkward; names\n"},
        {"PostgreSQL", postgres(), "public.empty\npublic.locked\nsales.Bücher und Ähnliches\nsales.every type\n"},
    };
    for (const auto& c : cases) {
        const ImportRun result = run({u"--odbc", c.connection, u"--list-tables"});
        EXPECT_EQ(result.status, 0) << c.label << ": " << result.errors;
        EXPECT_EQ(result.out, c.listed) << c.label;
    }
}

TEST_F(DatabaseImport, AQueryGivesTheColumnsOfItsResult)
{
    const struct {
        const char* label;
        std::u16string connection, query;
        std::string rows;
    } cases[] = {
        {"PostgreSQL", postgres(), u"SELECT name AS \"Customer\", amount * 2 AS doubled, 1 FROM sales.\"every type\"",
         "Customer\tstring\t20\tSmith\r\ndoubled\tnumber\t2469.00\r\n?column?\tlong\t1\r\n"},
        {"SQLite, a result without rows", sqliteConnection(), u"SELECT id, label FROM empty",
         "id\tlong\r\nlabel\tstring\t10\r\n"},
    };
    for (const auto& c : cases) {
        const WrittenFile written(scratch, u"query.ttx");
        const std::u16string& output = written.path();
        const ImportRun result = run({u"--odbc", c.connection, u"--query", c.query, u"-o", output});
        EXPECT_EQ(result.status, 0) << c.label << ": " << result.out << result.errors;
        const std::string bytes = fileBytes(output).value_or("");
        EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2), c.rows) << c.label;
        EXPECT_NE(bytes.find(", a query\r\n"), std::string::npos) << c.label << ": " << bytes;
    }
}

TEST_F(DatabaseImport, BadInputSaysWhatAndWritesNothing)
{
    const struct {
        const char* label;
        std::vector<std::u16string> arguments;
        int status;
        std::string says;
    } cases[] = {
        {"a wrong password", {u"--odbc", postgres("wrong"), u"--table", u"sales.every type"}, 69,
         "fielddef-import: cannot connect to the data source (DRIVER=PostgreSQL Unicode, SERVER=127.0.0.1, "
         "DATABASE=fielddef):\n  08001 "},
        // Nothing listens on port 1 of 127.0.0.1.
        {"a server that is down", {u"--odbc", postgres(serverFact("password"), "1"), u"--list-tables"}, 69,
         "fielddef-import: cannot connect to the data source"},
        {"a database file that is not there",
         {u"--odbc", u"Driver=SQLite3;Database=/nonexistent/none.db;NoCreat=1", u"--list-tables"}, 69,
         "fielddef-import: cannot connect to the data source (DRIVER=SQLite3, DATABASE=/nonexistent/none.db):\n"},
        {"a driver that is not installed", {u"--odbc", u"Driver={No Such Driver};Database=x", u"--list-tables"}, 69,
         "fielddef-import: cannot connect to the data source (DRIVER=No Such Driver, DATABASE=x):\n  "},
        {"a table that does not exist, SQLite", {u"--odbc", sqliteConnection(), u"--table", u"nonexistent"}, 66,
         "has no table or view named 'nonexistent' (--list-tables lists them)"},
        {"a table that does not exist, PostgreSQL", {u"--odbc", postgres(), u"--table", u"sales.nonexistent"}, 66,
         "has no table or view named 'sales.nonexistent'"},
        {"a table that may not be read", {u"--odbc", postgres(), u"--table", u"locked"}, 69,
         "fielddef-import: the data source (DRIVER=PostgreSQL Unicode, SERVER=127.0.0.1, DATABASE=fielddef) failed "
         "while it was read:\n  42501 "},
        {"a query with a syntax error, SQLite", {u"--odbc", sqliteConnection(), u"--query", u"SELECT 1 +"}, 65,
         "fielddef-import: the database refuses the query:\n  HY000 [SQLite]incomplete input"},
        {"a query with a syntax error, PostgreSQL", {u"--odbc", postgres(), u"--query", u"SELEC 1"}, 65,
         "fielddef-import: the database refuses the query:\n  42601 ERROR: syntax error"},
        {"a query naming a column that is not there",
         {u"--odbc", postgres(), u"--query", u"SELECT nonexistent FROM sales.\"every type\""}, 65,
         "fielddef-import: the database refuses the query:\n  42703 "},
        {"a statement without a result, never run",
         {u"--odbc", postgres(), u"--query", u"CREATE TABLE public.made (a integer)"}, 65,
         "fielddef-import: the query gives no result with columns\n"},
        {"a statement without a result, SQLite", {u"--odbc", sqliteConnection(), u"--query", u"DROP TABLE empty"}, 65,
         "fielddef-import: the query gives no result with columns\n"},
    };
    for (const auto& c : cases) {
        const WrittenFile written(scratch, u"never.ttx");
        const std::u16string& output = written.path();
        std::vector<std::u16string> arguments = c.arguments;
        arguments.insert(arguments.end(), {u"-o", output});
        const ImportRun result = run(arguments);
        EXPECT_EQ(result.status, c.status) << c.label << ": " << result.errors;
        EXPECT_NE(result.errors.find(c.says), std::string::npos) << c.label << ": " << result.errors;
        EXPECT_EQ(result.out, "") << c.label;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(output))) << c.label;
    }
    // The statements were not run: the table is still there, and none was made.
    const ImportRun listed = run({u"--odbc", postgres(), u"--list-tables"});
    EXPECT_EQ(listed.out.find("made"), std::string::npos) << listed.out;
    EXPECT_NE(run({u"--odbc", sqliteConnection(), u"--list-tables"}).out.find("empty\n"), std::string::npos);
}

TEST_F(DatabaseImport, ThePasswordAppearsInNoOutputAndNoFile)
{
    const std::string password = serverFact("password");
    const WrittenFile written(scratch, u"secret.ttx");
    const std::u16string& output = written.path();
    const std::vector<std::u16string> runs[] = {
        {u"--odbc", postgres(), u"--table", u"sales.every type", u"-o", output},
        {u"--odbc", postgres(), u"--query", u"SELECT nonexistent", u"-o", output + u".not"},
        {u"--odbc", postgres(), u"--list-tables"},
        {u"--odbc", postgres(password, "1"), u"--list-tables"},
        {u"--odbc", u"Driver={No Such Driver};PWD=" + fromUtf8(password), u"--list-tables"},
    };
    for (const std::vector<std::u16string>& arguments : runs) {
        const ImportRun result = run(arguments);
        EXPECT_EQ(result.out.find(password), std::string::npos) << result.out;
        EXPECT_EQ(result.errors.find(password), std::string::npos) << result.errors;
    }
    const std::optional<std::string> bytes = fileBytes(output);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find(password), std::string::npos);
    EXPECT_EQ(bytes->find("PWD"), std::string::npos);
}
