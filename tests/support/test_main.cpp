// Test main: every test must leave the driver allocator as it found it,
// and no test may wait on a real message box.
#include "platform/call_failures.h"
#include "platform/memory.h"
#include "platform/user_interface.h"

#include <gtest/gtest.h>

namespace {

class OutstandingBlockCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before_ = fielddef::platform::outstandingBlocks(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        fielddef::platform::clearPlannedFailures();
        EXPECT_EQ(fielddef::platform::outstandingBlocks(), before_) << "driver blocks leaked by this test";
    }

    long before_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    fielddef::platform::recordUserInterface(true);
    testing::UnitTest::GetInstance()->listeners().Append(new OutstandingBlockCheck);
    return RUN_ALL_TESTS();
}
