// Saving over a file: the old one stays whole until the new one is, and a
// write that fails leaves it as it was, with no temporary file about.
#include "platform/call_failures.h"
#include "platform/files.h"
#include "support/file_bytes.h"
#include "support/file_marks.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace fielddef::platform;
using namespace fielddef::testing;

namespace {

std::vector<std::string> namesIn(const std::u16string& directory)
{
    // The list takes in whatever the directory holds, so a temporary file left behind would appear
    // beside the expected name.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(directory)))
        names.push_back(entry.path().filename().string());
    return names;
}

class ReplaceFileContents : public ::testing::Test {
protected:
    // A plan outlives the test that made it, so it is cleared here, where gtest comes even after a
    // failed ASSERT has left the test body.
    void TearDown() override { clearPlannedFailures(); }
    ScratchDirectory scratch;
};

} // namespace

TEST_F(ReplaceFileContents, MakesANewFile)
{
    const std::u16string path = scratch.pathOf(u"new.ttx");
    ASSERT_TRUE(replaceFileContents(path.c_str(), "Qty\tlong\t7\r\n"));
    EXPECT_EQ(fileBytes(path), "Qty\tlong\t7\r\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"new.ttx"});
    std::filesystem::remove(std::filesystem::path(path));
}

TEST_F(ReplaceFileContents, AnOldFileTakesTheNewBytesAndKeepsWhatWasSetOnIt)
{
    const std::u16string path = scratch.write(u"old.ttx", "Old\tlong\t1\r\n");
    setMark(path);
    ASSERT_TRUE(replaceFileContents(path.c_str(), "New\tlong\t2\r\n"));
    EXPECT_EQ(fileBytes(path), "New\tlong\t2\r\n");
    EXPECT_TRUE(hasMark(path));
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"old.ttx"});
    clearMark(path);
}

TEST_F(ReplaceFileContents, AWriteThatFailsLeavesTheOldFileAsItWas)
{
    const std::u16string path = scratch.write(u"old.ttx", "Old\tlong\t1\r\n");
    planCallFailure(FallibleCall::FileWrite, 0, FailureSpan::ThatCallOnly);
    EXPECT_FALSE(replaceFileContents(path.c_str(), "New\tlong\t2\r\n"));
    EXPECT_EQ(fileBytes(path), "Old\tlong\t1\r\n");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"old.ttx"}) << "no temporary file is left";
    EXPECT_TRUE(replaceFileContents(path.c_str(), "New\tlong\t2\r\n")) << "the next write goes through";
}

TEST_F(ReplaceFileContents, ADirectoryThatIsNotThereIsNoFile)
{
    // The directory is named but not made. The replacement must fail without creating it, and the
    // empty listing shows that no temporary file was put in the parent either.
    const std::u16string path = scratch.pathOf(u"missing") + ScratchDirectory::separator + u"new.ttx";
    EXPECT_FALSE(replaceFileContents(path.c_str(), "Qty\tlong\t7\r\n"));
    EXPECT_TRUE(namesIn(scratch.path()).empty());
}
