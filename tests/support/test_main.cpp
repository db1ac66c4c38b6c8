// Test main: every test must leave the driver allocator and the count of
// live BSTRs as it found them, and no test may wait on a real message box.
#include "platform/bstr.h"
#include "platform/call_failures.h"
#include "platform/memory.h"
#include "platform/user_interface.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "support/watcher_thread.h"
#endif

namespace {

class OutstandingBlockCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        blocksBefore_ = fielddef::platform::outstandingBlocks();
        bstrsBefore_ = fielddef::platform::liveBstrs();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        fielddef::platform::clearPlannedFailures();
        EXPECT_EQ(fielddef::platform::outstandingBlocks(), blocksBefore_) << "driver blocks leaked by this test";
        EXPECT_EQ(fielddef::platform::liveBstrs(), bstrsBefore_) << "BSTRs leaked by this test";
    }

    long blocksBefore_ = 0;
    long bstrsBefore_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    // Under Wine a process must not end while a thread is still starting.
    fielddef::testing::startMainThreadWatcher();
#endif
    fielddef::platform::recordUserInterface(true);
    testing::UnitTest::GetInstance()->listeners().Append(new OutstandingBlockCheck);
    return RUN_ALL_TESTS();
}
