// What DbInitialize takes from the host's record is not visible through the
// entry points until a dialog is described, so it is checked here directly.
#include "driver/driver_state.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace fielddef;

namespace {

// 16 in the host's 32-bit layout: the record ends with the search path.
constexpr std::uint32_t withSearchPath = offsetof(DriverInitInfo, searchPath) + sizeof(char16_t*);

class InitRecord : public ::testing::Test {
protected:
    void TearDown() override
    {
        terminateDriver();
        driverState().settings = DriverSettings();
    }
};

} // namespace

TEST_F(InitRecord, SizeFifteenTakesTheModeButNotTheSearchPath)
{
    const DriverInitInfo info{withSearchPath - 1, 0, 2, u"C:\\Tools"};
    initializeDriver(&info);
    EXPECT_TRUE(driverSettings().hideCreateFile);
    EXPECT_TRUE(driverSettings().companionSearchPath.IsEmpty());
}

TEST_F(InitRecord, SizeSixteenCopiesTheSearchPath)
{
    const DriverInitInfo info{withSearchPath, 0, 1, u"C:\\Tools;%TOOLS%"};
    initializeDriver(&info);
    EXPECT_FALSE(driverSettings().hideCreateFile);
    EXPECT_EQ(std::u16string(driverSettings().companionSearchPath.Chars()), u"C:\\Tools;%TOOLS%");
}

TEST_F(InitRecord, LaterInitialisationsOnlyCount)
{
    const DriverInitInfo first{withSearchPath, 0, 2, u"first"};
    const DriverInitInfo second{withSearchPath, 0, 0, u"second"};
    initializeDriver(&first);
    initializeDriver(&second);
    EXPECT_EQ(driverState().useCount, 2);
    EXPECT_TRUE(driverSettings().hideCreateFile);
    EXPECT_EQ(std::u16string(driverSettings().companionSearchPath.Chars()), u"first");
    terminateDriver();
    // Terminating does not reset what the first call took.
    EXPECT_EQ(std::u16string(driverSettings().companionSearchPath.Chars()), u"first");
}

TEST_F(InitRecord, NullRecordAndNullPath)
{
    initializeDriver(nullptr);
    EXPECT_EQ(driverState().useCount, 1);
    EXPECT_FALSE(driverSettings().hideCreateFile);
    terminateDriver();
    const DriverInitInfo info{withSearchPath, 0, 0, nullptr};
    initializeDriver(&info);
    EXPECT_TRUE(driverSettings().companionSearchPath.IsEmpty());
}
