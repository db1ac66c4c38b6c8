// Import counted as it reads: the same rows with a progress as without, and
// an Import stopped midway gives none.
#include "csv_import.h"
#include "platform/memory.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::ScratchDirectory;

namespace {

// Over many stretches of the file reader; `last` ends the last record.
std::string largeCsv(const std::string& last)
{
    std::string text = "Order,Amount,Shipped\r\n";
    for (int i = 0; text.size() < 3 * 64 * 1024; ++i)
        text += std::to_string(i) + "," + std::to_string(i % 997) + ".25,2024-03-" + std::to_string(10 + i % 19) + "\r\n";
    return text + "0,1.5,2024-01-01 " + last + "\r\n";
}

} // namespace

TEST(ImportProgress, TheSameRowsCountedAsTheFileIsRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::uint64_t readings; // of the whole file
    };
    // A byte UTF-8 lacks, at the end: read again from the start as ANSI text.
    for (const Case& c : {Case{"UTF-8", largeCsv("ok"), 1}, Case{"ANSI at last", largeCsv("Stra\xDF" "e"), 2}}) {
        ScratchDirectory scratch;
        const std::u16string path = scratch.write(u"orders.csv", c.bytes);
        const long blocksBefore = platform::outstandingBlocks();
        {
            platform::ReadProgress progress;
            const CsvImport counted = importCsvFile(path.c_str(), {}, &progress);
            const CsvImport plain = importCsvBytes(c.bytes);
            ASSERT_EQ(counted.outcome, CsvImport::Outcome::Imported) << c.what;
            EXPECT_TRUE(counted.table == plain.table) << c.what;
            EXPECT_EQ(counted.dataRows, plain.dataRows) << c.what;
            EXPECT_EQ(progress.total(), c.readings * c.bytes.size()) << c.what;
            EXPECT_LE(progress.done(), progress.total()) << c.what;
            EXPECT_GT(progress.done(), (c.readings - 1) * c.bytes.size()) << c.what;
        }
        EXPECT_EQ(platform::outstandingBlocks(), blocksBefore) << c.what;
    }
}

TEST(ImportProgress, AStoppedImportReadsNothing)
{
    ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"orders.csv", largeCsv("ok"));
    platform::ReadProgress progress;
    progress.stop();
    const long blocksBefore = platform::outstandingBlocks();
    {
        const CsvImport imported = importCsvFile(path.c_str(), {}, &progress);
        EXPECT_EQ(imported.outcome, CsvImport::Outcome::CannotRead);
        EXPECT_EQ(imported.table.size(), 0u);
    }
    EXPECT_EQ(platform::outstandingBlocks(), blocksBefore);
}
