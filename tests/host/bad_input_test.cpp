// Bad input on purpose, through the entry points as the host calls them:
// data files that cannot be read or are far larger than any real one, paths
// at and past the platform's limits, host records with holes. Each case
// gives its status or a clear error, and nothing crashes, hangs or leaks
// (the fixture counts blocks, BSTRs and modules).
#include "foundation/status.h"
#include "host/host_session.h"
#include "host/record_shop.h"
#include "support/scratch_directory.h"
#include "support/sparse_file.h"
#include "support/test_data.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

std::u16string cannotOpen(const std::u16string& path)
{
    return u"Could not open the field definition file '" + path + u"'.";
}
const std::u16string noFileNamed = u"No field definition file was specified.";

// What a logon on one data file gave the host.
struct Logon {
    std::uint32_t status = 0;
    std::u16string errorText;
    std::vector<std::u16string> fieldNames;
    std::vector<std::u16string> values; // of the first and the last column
    bool operator==(const Logon&) const = default;
};

void PrintTo(const Logon& logon, std::ostream* out)
{
    *out << "status " << logon.status << ", error of " << logon.errorText.size() << " characters, "
         << logon.fieldNames.size() << " fields";
    if (!logon.errorText.empty())
        *out << ": " << ::testing::PrintToString(logon.errorText);
    for (const std::u16string& value : logon.values)
        *out << ", value of " << value.size() << " characters";
}

class BadInput : public ReportDesignTest {
protected:
    Logon logOnTo(const std::u16string& path)
    {
        Logon outcome;
        const LogonResult result = logOn(HostLogon(u"Data File", path), u"");
        outcome.status = result.status;
        outcome.errorText = result.errorText;
        if (!result.session)
            return outcome;
        for (const Field& field : tableFields(result.session))
            outcome.fieldNames.push_back(field.name);
        void* rowset = executeQuery(result.session);
        const auto count = std::uint32_t(outcome.fieldNames.size());
        outcome.values = {readColumn(rowset, {16, 1, 1, nullptr}), readColumn(rowset, {16, 1, count, nullptr})};
        closeRowset(rowset);
        logOff(result.session);
        return outcome;
    }

    static Logon refused(const std::u16string& path) { return {DbStatusErrorInfo, cannotOpen(path), {}, {}}; }
    static Logon oneField() { return {DbStatusOk, u"", {u"Qty"}, {u"7", u"7"}}; }

    ScratchDirectory scratch;
};

// Lines "F<n><TAB>long<TAB><n>" for n from 1 to `count`.
std::string numberedFields(int count)
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "F" + std::to_string(n) + "\tlong\t" + std::to_string(n) + "\n";
    return text;
}

// A name that makes a path of exactly `length` characters inside
// `directory`: directories of 200 characters, then a file name that makes
// up the rest.
std::u16string nameOfLength(const std::u16string& directory, std::size_t length)
{
    std::u16string name;
    const auto used = [&] { return directory.size() + 1 + name.size(); };
    while (length - used() > 200 + 1 + 16)
        name += std::u16string(200, u'd') + ScratchDirectory::separator;
    return name + std::u16string(length - used() - 4, u'f') + u".ttx";
}

#ifdef _WIN32
// Wine keeps byte-range locks only between their holders (a read from
// another handle passes), and its ANSI file calls take paths of any length.
bool runningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
#endif

} // namespace

TEST_F(BadInput, DataFilesThatCannotBeOpened)
{
    const std::string valid = "Qty\tlong\t7\n";
    // What the ANSI conversion makes of U+0101: Windows takes the look-alike
    // "a"; the stand-in, like Windows for a character with no look-alike,
    // the default character, which POSIX allows in a file name.
#ifdef _WIN32
    const std::u16string lookAlike = u"a.ttx";
#else
    const std::u16string lookAlike = u"?.ttx";
#endif
    scratch.write(lookAlike, valid);
    const struct {
        const char* row;
        std::u16string path;
    } cases[] = {
        {"a directory", scratch.makeDirectory(u"folder.ttx")},
        // The C runtime opens narrow paths only; the name cannot be spelled in them.
        {"Greek name", scratch.write(u"\u03A9mega.ttx", valid)},
        {"Japanese name", scratch.write(u"\u65E5\u672C.ttx", valid)},
        // Converted without care, the name would open the look-alike's file.
        {"name whose ANSI form names another file", scratch.write(u"\u0101.ttx", valid)},
        {"missing file", scratch.pathOf(u"missing.ttx")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logOnTo(c.path), refused(c.path)) << c.row;
}

#ifdef _WIN32
// Sharing and byte-range locks exist only on the real platform.
TEST_F(BadInput, LockedDataFiles)
{
    const std::u16string path = scratch.write(u"locked.ttx", "Qty\tlong\t7\n");
    const auto open = [&](DWORD sharing) {
        return CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_READ | GENERIC_WRITE, sharing,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };

    const HANDLE exclusive = open(0);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    EXPECT_EQ(logOnTo(path), refused(path)) << "open by another handle that shares nothing";
    CloseHandle(exclusive);

    const HANDLE shared = open(FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(shared, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(LockFile(shared, 0, 0, MAXDWORD, MAXDWORD));
    // On Windows the first read fails, and a file that breaks off is refused.
    EXPECT_EQ(logOnTo(path), runningUnderWine() ? oneField() : refused(path))
        << "every byte locked by another handle";
    UnlockFile(shared, 0, 0, MAXDWORD, MAXDWORD);
    CloseHandle(shared);

    EXPECT_EQ(logOnTo(path), oneField()) << "unlocked again";
}
#endif

TEST_F(BadInput, PathsAtAndPastTheLimit)
{
    // The driver opens the ANSI form of the path, and the ANSI calls of
    // Windows stop at 259 characters and a terminator. Linux opens them all.
#ifdef _WIN32
    const bool longPathsOpen = runningUnderWine();
#else
    const bool longPathsOpen = true;
#endif
    const struct {
        std::size_t length;
        bool opens;
    } cases[] = {{259, true}, {260, longPathsOpen}, {1000, longPathsOpen}};
    for (const auto& c : cases) {
        const std::u16string path = scratch.write(nameOfLength(scratch.path(), c.length), "Qty\tlong\t7\n");
        ASSERT_EQ(path.size(), c.length);
        const Logon expected = c.opens ? oneField() : refused(path);
        EXPECT_EQ(logOnTo(path), expected) << "path of " << c.length << " characters";
    }
}

TEST_F(BadInput, HundredMegabyteFile)
{
    // One field, then 100 MB of comment lines, then one more field: read in
    // one pass, one line in memory at a time.
    std::string text = "First\tlong\t1\n";
    const std::string comment = ";" + std::string(1022, 'c') + "\n";
    while (text.size() < 100u << 20)
        text += comment;
    text += "Last\tlong\t2\n";
    const std::u16string path = scratch.write(u"hundred.ttx", text);
    EXPECT_EQ(logOnTo(path), (Logon{DbStatusOk, u"", {u"First", u"Last"}, {u"1", u"2"}}));
}

TEST_F(BadInput, LastLineOfFourGibibytes)
{
    // A line of 2^32 bytes is a line, however its length is counted. Its
    // text ends at its first NUL: the rest is the sparse file's.
    const std::string head = "First\tlong\t1\nLast\tstring\t4\tz";
    const std::u16string path = scratch.write(u"four_gibibytes.ttx", head);
    ASSERT_TRUE(setSparseLength(path, head.find("Last") + (std::uint64_t(1) << 32)));
    EXPECT_EQ(logOnTo(path), (Logon{DbStatusOk, u"", {u"First", u"Last"}, {u"1", u"z"}}));
}

TEST_F(BadInput, MillionLines)
{
    const std::u16string path = scratch.write(u"million.ttx", numberedFields(1000000));
    const Logon logon = logOnTo(path);
    EXPECT_EQ(logon.status, DbStatusOk);
    ASSERT_EQ(logon.fieldNames.size(), 1000000u);
    EXPECT_EQ(logon.fieldNames.front(), u"F1");
    EXPECT_EQ(logon.fieldNames.back(), u"F1000000");
    EXPECT_EQ(logon.values, (std::vector<std::u16string>{u"1", u"1000000"}));
}

TEST_F(BadInput, MegabyteLine)
{
    // Its first 1023 bytes are the line; the rest is skipped, and the next
    // line is read as usual.
    const std::string head = "Long\tstring\t5\t";
    const std::u16string path =
        scratch.write(u"megabyte.ttx", head + std::string(1u << 20, 'x') + "\nNext\tlong\t7\n");
    const std::u16string kept(1023 - head.size(), u'x');
    EXPECT_EQ(logOnTo(path), (Logon{DbStatusOk, u"", {u"Long", u"Next"}, {kept, u"7"}}));
}

TEST_F(BadInput, NulBytesInsideLines)
{
    // A line's text ends at its first NUL byte.
    constexpr char text[] = "Name\tstring\t10\tSmi\0th\n"
                            "\0Hidden\tlong\t1\n"
                            "Qty\tlo\0ng\t5\n"
                            "Cut\0\tlong\t1\n";
    const std::u16string path = scratch.write(u"nul_bytes.ttx", std::string_view(text, sizeof text - 1));
    EXPECT_EQ(logOnTo(path), (Logon{DbStatusOk, u"", {u"Name"}, {u"Smi", u"Smi"}}));
}

#ifdef _WIN32
// ";" and TAB count where the text holds them as the ANSI code page reads
// the file, not wherever a byte of their value stands: code page 932 can
// take such a byte into the character before it. Run under that code page
// by host_tests.code_page_932.
TEST_F(BadInput, SeparatorBytesInsideDoubleByteCharacters)
{
    if (GetACP() != 932) {
        if (std::getenv("FIELDDEF_LOCALE"))
            FAIL() << "code page " << GetACP() << " instead of 932";
        GTEST_SKIP() << "needs code page 932";
    }
    const std::string name = "Kana\x81;X";
    wchar_t text[32];
    const int units = MultiByteToWideChar(CP_ACP, 0, name.data(), int(name.size()), text, 32);
    const std::u16string nameRead(reinterpret_cast<const char16_t*>(text), std::size_t(units));
    ASSERT_EQ(nameRead.find(u';'), std::u16string::npos) << "0x81 0x3B is no longer one character";

    const std::u16string path = scratch.write(u"separator_bytes.ttx", name + "\tlong\t5\r\n");
    EXPECT_EQ(logOnTo(path), (Logon{DbStatusOk, u"", {nameRead}, {u"5", u"5"}}));
}
#endif

TEST_F(BadInput, DevicesAndPipesAreNoDataFiles)
{
    // Each exists, and reading it would wait for input that never comes
    // (a serial port, a pipe with no writer) or never end (/dev/zero).
#ifdef _WIN32
    const std::u16string pipe = u"\\\\.\\pipe\\fielddef-" + widen(std::to_string(GetCurrentProcessId()));
    const HANDLE server = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(pipe.c_str()), PIPE_ACCESS_DUPLEX,
                                           PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const std::u16string devices[] = {u"COM1", u"AUX", u"CON", u"NUL", scratch.pathOf(u"com1.ttx"), pipe};
#else
    const std::u16string fifo = scratch.pathOf(u"fifo.ttx");
    ASSERT_EQ(mkfifo(std::string(fifo.begin(), fifo.end()).c_str(), 0600), 0);
    const std::u16string devices[] = {u"/dev/zero", u"/dev/null", u"/dev/tty", fifo};
#endif
    for (const std::u16string& device : devices)
        EXPECT_EQ(logOnTo(device), refused(device)) << ::testing::PrintToString(device);
#ifdef _WIN32
    CloseHandle(server);
#else
    std::filesystem::remove(std::filesystem::path(fifo));
#endif
}

TEST_F(BadInput, LogonRecordsWithHoles)
{
    const std::u16string orders = testDataPathWide("../examples/orders.ttx");
    RecordShop shop;
    const char16_t* path = orders.c_str();
    const struct {
        const char* row;
        HostCollection* properties;
        bool names; // whether the data file is found
    } cases[] = {
        {"null collection", nullptr, false},
        {"count without an array", shop.collection({nullptr, nullptr, nullptr}, false), false},
        {"null entries around the data file",
         shop.collection({nullptr, shop.property(u"Data File", shop.text(path)), nullptr}), true},
        {"only null entries", shop.collection({nullptr, nullptr}), false},
        {"no name and no display name", shop.collection({shop.property(nullptr, shop.text(path))}), false},
        {"display name only", shop.collection({shop.property(nullptr, shop.text(path), nullptr, u"Data File")}),
         true},
        {"no value", shop.collection({shop.property(u"Data File", nullptr)}), false},
        {"single value without text", shop.collection({shop.property(u"Data File", shop.text(nullptr))}), false},
        {"value of an unknown kind", shop.collection({shop.property(u"Data File", shop.text(path, 99))}), false},
        {"page without entries", shop.collection({shop.property(u"Connection", nullptr)}), false},
        {"tab properties without entries", shop.page(nullptr), false},
        {"tab properties with null entries",
         shop.page(shop.collection({nullptr, shop.property(u"Data File", shop.text(path)), nullptr})), true},
        {"tab properties with a count and no array", shop.page(shop.collection({nullptr}, false)), false},
    };
    const int ignored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        HostLogonInfo logon;
        logon.properties = c.properties;
        HostLogonInfo* result = nullptr;
        HostErrorInfo* error = nullptr;
        void* session = nullptr;
        const std::uint32_t status =
            driver.call("DbLogonServer", &logon, &result, nullptr, u"", u"en", &session, &error);
        EXPECT_EQ(status, c.names ? DbStatusOk : DbStatusErrorInfo);
        EXPECT_EQ(session != nullptr, c.names);
        EXPECT_NE(result, nullptr) << "the host keeps the name that was tried";
        EXPECT_EQ(error != nullptr, !c.names);
        if (error) {
            EXPECT_EQ(std::u16string(error->text), noFileNamed);
        }
        driver.call("DbFreeErrorInfo", error);
        driver.call("DbFreeLogonInfo", result);
        logOff(session);

        HostLogonInfo* dialog = nullptr;
        EXPECT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, &logon, nullptr, u"en", &dialog, nullptr),
                  c.properties ? DbStatusOk : DbStatusInvalidArgument);
        driver.call("DbFreeLogonInfo", dialog);

        std::int16_t matches = 0x5555;
        EXPECT_EQ(driver.call("DbMatchLogonInfo", &logon, &logon, u"", u"", u"en", &ignored, &matches), DbStatusOk);
        EXPECT_EQ(matches, 1) << "a logon matches itself";
    }
}
