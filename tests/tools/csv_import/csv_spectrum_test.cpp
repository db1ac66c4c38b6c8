// The csv-spectrum conformance suite (the npm package, fetched when the
// tests start): every record of every file as the suite's JSON has it,
// and Import's names and samples from its header and first record.
#include "csv_import.h"
#include "csv_records.h"
#include "csv_text.h"
#include "row_verdict.h"
#include "spectrum_json.h"
#include "support/file_bytes.h"
#include "support/test_data.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;
using namespace fielddef::tool;

namespace {

struct SpectrumFile {
    std::string name; // without .csv
    std::string csv;  // the bytes
    std::vector<JsonRecord> expected;
};

// The suite's one mistake: its JSON has a telephone number of its own
// where the CSV file holds another. The test fails when the JSON no longer
// says what is listed here, so that a corrected suite is seen.
struct Erratum {
    const char* file;
    std::size_t record; // 0 for the first after the header
    std::u16string key, inJson, inCsv;
};
const Erratum errata[] = {
    {"location_coordinates", 0, u"Contact Phone Number", u"1234567890", u"2095257564"},
};

std::vector<JsonRecord> corrected(const std::string& file, std::vector<JsonRecord> records)
{
    for (const Erratum& erratum : errata) {
        if (file != erratum.file)
            continue;
        bool applied = false;
        if (erratum.record < records.size())
            for (auto& [key, value] : records[erratum.record])
                if (key == erratum.key && value == erratum.inJson) {
                    value = erratum.inCsv;
                    applied = true;
                }
        EXPECT_TRUE(applied) << file << ": the erratum for '" << std::string(erratum.key.begin(), erratum.key.end())
                             << "' no longer applies";
    }
    return records;
}

// Every file of the suite, read once; the test fails loudly when it is not there.
const std::vector<SpectrumFile>& spectrum()
{
    static const std::vector<SpectrumFile> files = [] {
        std::vector<SpectrumFile> found;
        const char* root = std::getenv("FIELDDEF_CSV_SPECTRUM");
        if (!root)
            return found;
        const std::filesystem::path suite = programPath(root);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(suite / "csvs", error)) {
            if (entry.path().extension() != ".csv")
                continue;
            SpectrumFile file{entry.path().stem().string(), fileBytes(entry.path()).value_or(""), {}};
            file.expected = corrected(file.name, readJsonRecords(fileBytes(suite / "json" / (file.name + ".json")).value_or("")));
            found.push_back(std::move(file));
        }
        return found;
    }();
    return files;
}

// The samples Import shows where the first record holds what a definition
// line cannot: a line break becomes a space, and a character the ANSI code
// page lacks the one the file would hold.
const std::map<std::pair<std::string, std::u16string>, std::u16string> importedInstead = {
    {{"quotes_and_newlines", u"b"}, u"ha \"ha\" ha"},
    {{"location_coordinates", u"Location Coordinates"}, u"37?36'37.8\"N 121?2'17.9\"W"},
};

} // namespace

TEST(CsvSpectrum, TheSuiteIsThere)
{
    const char* root = std::getenv("FIELDDEF_CSV_SPECTRUM");
    ASSERT_NE(root, nullptr) << "FIELDDEF_CSV_SPECTRUM is not set: run the tests through CTest, whose fixture "
                                "csv_spectrum.fetch fetches the suite (scripts/fetch-csv-spectrum.sh)";
    EXPECT_FALSE(spectrum().empty()) << "no csv-spectrum files in " << root << "/csvs: did csv_spectrum.fetch fail?";
}

TEST(CsvSpectrum, EveryRecordAsTheSuitesJsonHasIt)
{
    for (const SpectrumFile& file : spectrum()) {
        const std::vector<CsvRecord> records = csvRecords(csvText(file.csv));
        ASSERT_EQ(records.size(), file.expected.size() + 1) << file.name << ": the header and a record per JSON object";
        for (std::size_t i = 0; i < file.expected.size(); ++i) {
            CsvRecord names, values;
            for (const auto& [key, value] : file.expected[i]) {
                names.push_back(key);
                values.push_back(value);
            }
            EXPECT_EQ(records[0], names) << file.name << ": the header";
            EXPECT_EQ(records[i + 1], values) << file.name << ": record " << i + 1;
        }
    }
}

TEST(CsvSpectrum, ImportNamesTheFieldsAfterTheHeaderWithEachColumnsFirstValueAsSample)
{
    for (const SpectrumFile& file : spectrum()) {
        const std::vector<FieldRow> rows = rowsFromCsv(csvText(file.csv));
        const JsonRecord& first = file.expected.at(0);
        ASSERT_EQ(rows.size(), first.size()) << file.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::u16string& name = first[i].first;
            std::u16string value;
            for (std::size_t record = 0; record < file.expected.size() && value.empty(); ++record)
                value = file.expected[record][i].second;
            const auto instead = importedInstead.find({file.name, name});
            EXPECT_EQ(textOf(rows[i].name), name) << file.name;
            EXPECT_EQ(textOf(rows[i].sample), instead == importedInstead.end() ? value : instead->second)
                << file.name << ": " << std::string(name.begin(), name.end());
            EXPECT_EQ(judgeRow(rows[i]), RowFault::None) << file.name << ": the reader reads the row as shown";
        }
    }
}
