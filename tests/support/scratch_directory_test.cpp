// The scratch directory of a test never meets another's, not even one that a
// killed test left behind under a name this process would pick next.
#include "support/scratch_directory.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using fielddef::testing::ScratchDirectory;

TEST(ScratchDirectory, PassesOverADirectoryLeftBehind)
{
    std::u16string stem;
    int number = 0;
    {
        const ScratchDirectory first;
        const std::u16string path = first.path();
        const std::size_t dash = path.find_last_of(u'-');
        stem = path.substr(0, dash + 1);
        number = std::stoi(std::string(path.begin() + std::ptrdiff_t(dash) + 1, path.end()));
    }
    const std::filesystem::path leftBehind(stem + fielddef::testing::widen(std::to_string(number + 1)));
    ASSERT_TRUE(std::filesystem::create_directory(leftBehind));

    {
        ScratchDirectory second;
        EXPECT_NE(std::filesystem::path(second.path()), leftBehind);
        EXPECT_EQ(std::filesystem::path(second.write(u"a.ttx", "x")).parent_path(), std::filesystem::path(second.path()));
    }
    EXPECT_TRUE(std::filesystem::exists(leftBehind)) << "another's directory is left alone";
    std::filesystem::remove(leftBehind);
}
