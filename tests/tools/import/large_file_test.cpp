// fielddef-import on a CSV file of 300 MB, more than a 32-bit process could
// hold a few times over: the records stream through the type guess, so
// its memory does not grow with the rows. The file is made here and
// removed afterwards.
#include "definition_text.h"
#include "run_import.h"
#include "support/file_bytes.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

using fielddef::testing::fileBytes;
using fielddef::testing::ScratchDirectory;

namespace {

constexpr std::uintmax_t csvBytes = 300u * 1000u * 1000u;

// Rows of every kind of column, each row its own, until the file is that long.
void writeLargeCsv(const std::u16string& path)
{
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file << "Id;Betrag;Datum;Kunde;Bezahlt;Kontonummer\r\n";
    std::string block;
    std::uintmax_t written = 0;
    for (std::uint32_t id = 1; written < csvBytes; ++id) {
        block += std::to_string(id) + ";" + std::to_string(id % 100000) + "," + std::to_string(10 + id % 90) + " \xE2\x82\xAC;" +
                 std::to_string(10 + id % 18) + ".0" + std::to_string(1 + id % 9) + ".2024;Kunde " + std::to_string(id % 977) +
                 ";" + (id % 2 ? "WAHR" : "FALSCH") + ";" + std::to_string(3000000000u + id % 1000000u) + "\r\n";
        if (block.size() > 1 << 20) {
            file << block;
            written += block.size();
            block.clear();
        }
    }
    file << block;
}

} // namespace

TEST(LargeFile, A300MegabyteCsvFileIsImported)
{
    ScratchDirectory scratch;
    const std::u16string csv = scratch.pathOf(u"large.csv");
    const std::u16string ttx = scratch.pathOf(u"large.ttx");
    writeLargeCsv(csv);
    ASSERT_GE(std::filesystem::file_size(std::filesystem::path(csv)), csvBytes);

    std::ostringstream out, errors;
    const int status = fielddef::tool::runImport({csv, u"-o", ttx, u"--quiet"}, out, errors);
    std::filesystem::remove(std::filesystem::path(csv));
    EXPECT_EQ(status, 0) << errors.str();
    const std::optional<std::string> written = fileBytes(ttx);
    std::filesystem::remove(std::filesystem::path(ttx));
    EXPECT_EQ(written, "; Made by the Database Definition Tool (pmddt32.dll)\r\n"
                           "Id\tlong\t1\r\n"
                           "Betrag\tcurrency\t1.11\r\n"
                           "Datum\tdate\t2024-02-11\r\n"
                           "Kunde\tstring\t9\tKunde 1\r\n"
                           "Bezahlt\tbool\ttrue\r\n"
                           "Kontonummer\tulong\t3000000001\r\n");
}
