#pragma once
// Fixture for tests that drive the DLL through its entry points: the driver
// must end each test with no more blocks outstanding than it began with.
#include "support/driver_under_test.h"

#include <gtest/gtest.h>

namespace fielddef::testing {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { blocksBefore_ = driver.outstandingBlocks(); }

    void TearDown() override
    {
        driver.clearPlannedFailures();
        EXPECT_EQ(driver.outstandingBlocks(), blocksBefore_) << "blocks the host received were not all freed";
    }

    DriverUnderTest driver;

private:
    long blocksBefore_ = 0;
};

} // namespace fielddef::testing
