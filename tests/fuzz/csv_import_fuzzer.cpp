// Import on arbitrary bytes: whatever a CSV file holds, the driver's reader
// reads every row Import makes as the grid shows it, the records read come
// back unchanged when written out again and read once more, and read a few
// characters at a time they are the same records.
#include "fuzz_check.h"

#include "csv_import.h"
#include "csv_records.h"
#include "csv_text.h"
#include "row_verdict.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace fielddef;
using namespace fielddef::tool;

// The records as a CSV text that leaves nothing to guess: the separator
// named, every field quoted.
std::u16string written(const std::vector<CsvRecord>& records)
{
    std::u16string text = u"sep=,\r\n";
    for (const CsvRecord& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            text += i == 0 ? u"\"" : u",\"";
            for (const char16_t c : record[i])
                text += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
            text += u'"';
        }
        text += u"\r\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = csvText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<CsvRecord> records = csvRecords(text);
    for (const CsvRecord& record : records)
        FUZZ_REQUIRE(!record.empty());
    FUZZ_REQUIRE(csvRecords(written(records)) == records);
    std::vector<CsvRecord> streamed;
    CsvRecordReader reader([&streamed](CsvFields record) { streamed.emplace_back(record.begin(), record.end()); });
    for (std::size_t at = 0; at < text.size(); at += 7)
        reader.read(std::u16string_view(text).substr(at, 7));
    reader.finish();
    FUZZ_REQUIRE(streamed == records);

    const std::vector<FieldRow> rows = rowsFromCsv(text);
    FUZZ_REQUIRE(rows.size() <= (records.empty() ? 0 : records[0].size()));
    for (const FieldRow& row : rows)
        FUZZ_REQUIRE(judgeRow(row) == RowFault::None);

    // The file's bytes as Import reads them: refused as no text, or rows
    // the reader reads as shown.
    CsvImport imported = importCsvBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < imported.table.size(); ++i)
        FUZZ_REQUIRE(judgeRow(imported.table.row(i)) == RowFault::None);
    return 0;
}
