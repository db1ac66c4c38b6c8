// Reading a file in stretches, and whole.
#include "platform/file_reader.h"
#include "support/scratch_directory.h"
#include "support/sparse_file.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

using namespace fielddef::platform;
using fielddef::testing::ScratchDirectory;

TEST(FileReader, GivesTheFileInStretchesAndItsSize)
{
    ScratchDirectory scratch;
    // Two whole stretches and a part of a third.
    std::string bytes(2 * FileReader::stretchBytes + 5, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    const std::u16string path = scratch.write(u"data.csv", bytes);

    FileReader reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.size(), bytes.size());
    std::string read;
    for (std::string_view stretch; !(stretch = reader.next()).empty();) {
        EXPECT_LE(stretch.size(), FileReader::stretchBytes);
        read += stretch;
    }
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(readWholeFile(path.c_str(), bytes.size()), bytes);
}

TEST(FileReader, RefusesWhatIsNoFileOnDisk)
{
    ScratchDirectory scratch;
    FileReader reader;
    EXPECT_FALSE(reader.open(scratch.path().c_str())) << "a directory";
    EXPECT_FALSE(reader.open(scratch.pathOf(u"absent.csv").c_str()));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(readWholeFile(scratch.pathOf(u"absent.csv").c_str(), 100), std::nullopt);
}

// Larger than the caller takes, or than a string can hold: refused before
// a byte is read, so a sparse file of any size costs nothing.
TEST(FileReader, AFileLargerThanTakenIsMemoryNotHad)
{
    ScratchDirectory scratch;
    const std::u16string small = scratch.write(u"small.csv", "12345");
    EXPECT_THROW((void)readWholeFile(small.c_str(), 4), std::bad_alloc);
    EXPECT_EQ(readWholeFile(small.c_str(), 5), "12345");

    const std::u16string huge = scratch.write(u"huge.csv", "");
    // Past 4 GiB, where a size counted in 32 bits wraps to a small one.
    constexpr std::uint64_t hugeLength = (std::uint64_t(1) << 32) + 5;
    ASSERT_TRUE(fielddef::testing::setSparseLength(huge, hugeLength));
    FileReader reader;
    ASSERT_TRUE(reader.open(huge.c_str()));
    EXPECT_EQ(reader.size(), hugeLength);
    reader.close();
    EXPECT_THROW((void)readWholeFile(huge.c_str(), std::uint64_t(1) << 30), std::bad_alloc);
}

TEST(FileReader, CountsWhatItReadsAndEndsWhenStopped)
{
    ScratchDirectory scratch;
    const std::string bytes(2 * FileReader::stretchBytes + 5, 'x');
    const std::u16string path = scratch.write(u"data.csv", bytes);

    ReadProgress progress;
    EXPECT_EQ(readWholeFile(path.c_str(), bytes.size(), &progress), bytes);
    EXPECT_EQ(progress.total(), bytes.size());
    EXPECT_EQ(progress.done(), bytes.size());

    ReadProgress stopped;
    FileReader reader(&stopped);
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.next().size(), FileReader::stretchBytes);
    stopped.stop();
    EXPECT_TRUE(reader.next().empty());
    EXPECT_TRUE(reader.failed()) << "a stopped read is no whole file";
    EXPECT_EQ(stopped.done(), FileReader::stretchBytes);
    EXPECT_EQ(readWholeFile(path.c_str(), bytes.size(), &stopped), std::nullopt);
}

TEST(ReadProgress, ThePartDoneOutOfABarsRange)
{
    struct Case {
        std::uint64_t expected, done;
        std::uint16_t shown;
    };
    constexpr std::uint64_t largestFile = std::uint64_t(1) << 44;
    for (const Case c : {Case{0, 0, 0}, Case{0, 500, 0}, Case{1000, 0, 0}, Case{1000, 250, 250},
                         Case{1000, 999, 999}, Case{1000, 1000, 1000}, Case{1000, 5000, 1000},
                         Case{largestFile, largestFile / 2, 500}, Case{largestFile, largestFile - 1, 999}}) {
        ReadProgress progress;
        progress.expect(c.expected);
        progress.advance(c.done);
        EXPECT_EQ(progress.outOf(1000), c.shown) << c.done << " of " << c.expected;
    }
}
