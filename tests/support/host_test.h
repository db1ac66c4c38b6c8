#pragma once
// Fixture for tests that drive the DLL through its entry points: each test
// must end with no more driver blocks and BSTRs outstanding than it began
// with, and with no module the driver loaded still in the process.
#include "support/driver_under_test.h"
#include "support/loaded_modules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fielddef::testing {

class HostTest : public ::testing::Test {
protected:
    HostTest() = default;
    // Windows only: the driver loaded from `driverPath` instead of beside the program.
    explicit HostTest(const char16_t* driverPath) : driver(driverPath) {}

    void SetUp() override
    {
        blocksBefore_ = driver.outstandingBlocks();
        bstrsBefore_ = driver.liveBstrs();
        modulesBefore_ = loadedModules();
    }

    void TearDown() override
    {
        driver.clearPlannedFailures();
        EXPECT_EQ(driver.outstandingBlocks(), blocksBefore_) << "blocks the host received were not all freed";
        EXPECT_EQ(driver.liveBstrs(), bstrsBefore_) << "column values the host received were not all freed";
        std::vector<std::u16string> stayed = modulesAdded(modulesBefore_, loadedModules());
        std::erase_if(stayed, [this](const std::u16string& path) { return keptModule(path); });
        EXPECT_EQ(stayed, std::vector<std::u16string>()) << "modules still loaded after the test";
    }

    // A module file name (lower case) that may stay loaded after the test:
    // the driver never unloads the definition tool.
    void allowModuleToStay(const std::u16string& fileName) { modulesAllowedToStay_.push_back(u"\\" + fileName); }

    DriverUnderTest driver;

private:
    [[nodiscard]] bool keptModule(const std::u16string& path) const
    {
        for (const std::u16string& tail : modulesAllowedToStay_)
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }

    long blocksBefore_ = 0;
    long bstrsBefore_ = 0;
    std::vector<std::u16string> modulesBefore_;
    std::vector<std::u16string> modulesAllowedToStay_;
};

} // namespace fielddef::testing
