// Open counted as it reads and as it judges the rows: the same rows and
// verdicts with a progress as without, and an Open stopped midway gives none.
#include "open_definitions.h"
#include "platform/memory.h"
#include "table_judgement.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::ScratchDirectory;

namespace {

// Lines of every kind, over many stretches of the file reader.
std::string largeDefinitionFile()
{
    std::string text = "; orders\r\n";
    for (int i = 0; text.size() < 3 * 64 * 1024; ++i)
        text += "Field" + std::to_string(i) + "\tstring\t20\tsample\r\n" + (i % 100 == 0 ? "City string 30 Berlin\r\n" : "") +
                (i % 50 == 0 ? "Active\tbool\t1\tJa\r\n" : "");
    return text;
}

} // namespace

TEST(OpenProgress, TheSameRowsCountedTwiceOverTheFile)
{
    ScratchDirectory scratch;
    const std::string bytes = largeDefinitionFile();
    const std::u16string path = scratch.write(u"orders.ttx", bytes);
    const long blocksBefore = platform::outstandingBlocks();
    {
        const OpenedDefinitions plain = openDefinitions(WString(path.c_str()));
        platform::ReadProgress progress;
        const OpenedDefinitions counted = openDefinitions(WString(path.c_str()), &progress);
        ASSERT_TRUE(counted.read);
        EXPECT_TRUE(counted.table == plain.table);
        EXPECT_EQ(counted.droppedLines.size(), plain.droppedLines.size());
        EXPECT_EQ(progress.total(), 2 * bytes.size()) << "read whole, then judged line by line";
        // Text mode gives each line without its CR: the judging counts a little less.
        EXPECT_GT(progress.done(), bytes.size());
        EXPECT_LE(progress.done(), progress.total());
    }
    EXPECT_EQ(platform::outstandingBlocks(), blocksBefore);
}

TEST(OpenProgress, AStoppedOpenReadsNothing)
{
    ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"orders.ttx", largeDefinitionFile());
    platform::ReadProgress progress;
    progress.stop();
    const long blocksBefore = platform::outstandingBlocks();
    {
        const OpenedDefinitions opened = openDefinitions(WString(path.c_str()), &progress);
        EXPECT_FALSE(opened.read);
        EXPECT_EQ(opened.table.size(), 0u);
    }
    EXPECT_EQ(platform::outstandingBlocks(), blocksBefore);
}

namespace {

// Each row's fault and reason, the line and rule of each of its warnings,
// and of those on the other lines.
std::vector<std::pair<std::size_t, int>> findingsOf(const TableFindings& findings)
{
    std::vector<std::pair<std::size_t, int>> all;
    for (const RowFindings& row : findings.rows) {
        all.emplace_back(std::size_t(row.fault), row.reason ? int(row.reason->rule) : -1);
        for (const checker::Finding& warning : row.warnings)
            all.emplace_back(warning.line, int(warning.rule));
    }
    for (const checker::Finding& other : findings.otherLines)
        all.emplace_back(other.line, int(other.rule));
    return all;
}

} // namespace

TEST(OpenProgress, JudgingTheRowsCountsTheLinesOfTheFileTheyMake)
{
    ScratchDirectory scratch;
    const std::string bytes = largeDefinitionFile();
    const OpenedDefinitions opened = openDefinitions(WString(scratch.write(u"orders.ttx", bytes).c_str()));
    ASSERT_TRUE(opened.read);
    TableJudgement plain;
    plain.judgeAll(opened.table);
    platform::ReadProgress progress;
    TableJudgement counted;
    counted.judgeAll(opened.table, &progress);
    EXPECT_EQ(findingsOf(counted.findings()), findingsOf(plain.findings()));
    // The lines the rows make, about those of the file, each without its CR.
    EXPECT_LT(progress.total(), bytes.size());
    EXPECT_GT(progress.total(), bytes.size() * 9 / 10);
    EXPECT_EQ(progress.done(), progress.total()) << "every line judged";
}
