// The seam through which tests make the platform's own calls fail, one
// after another: the plan itself, and each call honouring it, in the
// Windows implementation and in the stand-in alike.
#include "platform/bstr.h"
#include "platform/call_failures.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef::platform;

namespace {

// The outcome of five calls in a row, "o" for a success and "x" for a failure.
std::string fiveCalls(FallibleCall call)
{
    std::string outcome;
    // Asking whether a call should fail counts as making that call, so five questions move the
    // plan on by five.
    for (int i = 0; i < 5; ++i)
        outcome += callPlannedToFail(call) ? 'x' : 'o';
    return outcome;
}

} // namespace

TEST(CallFailures, APlanFailsTheCallItNames)
{
    // The number of successes is how many calls pass before the failure, and -1 plans none. With
    // 2, calls one and two pass and the third fails: "ooxoo" for that call alone, "ooxxx" when
    // later calls are included.
    const struct {
        const char* name;
        long successes;
        FailureSpan span;
        const char* outcome;
    } cases[] = {
        {"nothing planned", -1, FailureSpan::ThatCallOnly, "ooooo"},
        {"the first alone", 0, FailureSpan::ThatCallOnly, "xoooo"},
        {"the third alone", 2, FailureSpan::ThatCallOnly, "ooxoo"},
        {"the third and later", 2, FailureSpan::ThatCallAndLater, "ooxxx"},
        {"from the first", 0, FailureSpan::ThatCallAndLater, "xxxxx"},
        {"past the calls made", 7, FailureSpan::ThatCallOnly, "ooooo"},
    };
    for (const auto& c : cases) {
        // The counter runs on across rows, and neither planning nor clearing resets it, so the
        // check compares a difference and not the total.
        const std::int64_t before = callsMade(FallibleCall::RegistryRead);
        planCallFailure(FallibleCall::RegistryRead, c.successes, c.span);
        EXPECT_EQ(fiveCalls(FallibleCall::RegistryRead), c.outcome) << c.name;
        clearPlannedFailures();
        EXPECT_EQ(callsMade(FallibleCall::RegistryRead) - before, 5) << c.name << ": every call counts";
    }
}

TEST(CallFailures, KindsArePlannedApart)
{
    // An open-ended plan for one kind leaves the other kinds alone, and it lasts until it is
    // cleared.
    planCallFailure(FallibleCall::FileOpen, 0, FailureSpan::ThatCallAndLater);
    EXPECT_EQ(fiveCalls(FallibleCall::FileRead), "ooooo");
    EXPECT_EQ(fiveCalls(FallibleCall::FileOpen), "xxxxx");
    clearPlannedFailures();
    EXPECT_EQ(fiveCalls(FallibleCall::FileOpen), "ooooo");
}

TEST(CallFailures, AllocationsHonourThePlan)
{
    // The three functions share one count: the first call is the permitted success, the second
    // fails and the third is past the planned failure.
    planCallFailure(FallibleCall::Allocation, 1, FailureSpan::ThatCallOnly);
    void* first = allocateBlock(4);
    void* second = allocateZeroedBlock(4);
    char16_t* third = allocateBstr(u"text");
    clearPlannedFailures();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr) << "a BSTR counts as an allocation";
    // The second block is null, so two pieces are left to free, each with the function that
    // matches how it was allocated.
    freeBlock(first);
    freeBstr(third);

    // A string allocation can be the failing call itself, not just be counted among the others.
    planCallFailure(FallibleCall::Allocation, 0, FailureSpan::ThatCallOnly);
    EXPECT_EQ(allocateBstr(u"text"), nullptr);
    clearPlannedFailures();
}

TEST(CallFailures, FileOpensAndReadsHonourThePlan)
{
    const std::string path = fielddef::testing::testDataPath("definitions/fixtures/a.ttx");
    NarrowTextStream stream;
    planCallFailure(FallibleCall::FileOpen, 0, FailureSpan::ThatCallOnly);
    EXPECT_FALSE(stream.open(path));
    EXPECT_TRUE(stream.failed());
    // The failed state does not outlast the next open, which starts the stream afresh.
    ASSERT_TRUE(stream.open(path)) << "only the one open fails";

    // The stream reads the file in stretches: the first read brings this
    // small file whole, the second finds its end.
    planCallFailure(FallibleCall::FileRead, 1, FailureSpan::ThatCallOnly);
    const std::string_view whole = stream.available();
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.front(), 'P');
    // Taking the whole stretch leaves nothing to hand out, so the next available has to read
    // again, and that second read is the planned failure.
    stream.take(whole.size());
    EXPECT_TRUE(stream.available().empty());
    // An empty stretch alone would look like the end of the file; failed is what tells the two
    // apart.
    EXPECT_TRUE(stream.failed());
    EXPECT_TRUE(stream.available().empty()) << "a stream that failed stays failed";
    clearPlannedFailures();
    stream.close();

    // Closing and opening again clears the failure, and reading starts over from the first byte.
    ASSERT_TRUE(stream.open(path));
    EXPECT_EQ(stream.available().substr(0, 1), "P") << "a stream opened again reads again";
    EXPECT_FALSE(stream.failed());
}

TEST(CallFailures, ModulesStringsAndTheRegistryHonourThePlan)
{
    // The driver's own string table, which holds messages 1 and 9 to 15 in block 1.
    ASSERT_FALSE(findStringBlock(driverModule(), 1).empty());
    // The block was found just before and is found again just after, so the empty answer between
    // them comes from the plan and not from the string table.
    planCallFailure(FallibleCall::StringResource, 0, FailureSpan::ThatCallOnly);
    EXPECT_TRUE(findStringBlock(driverModule(), 1).empty());
    EXPECT_FALSE(findStringBlock(driverModule(), 1).empty());

    const std::int64_t loads = callsMade(FallibleCall::ModuleLoad);
    planCallFailure(FallibleCall::ModuleLoad, 0, FailureSpan::ThatCallOnly);
    // This system library can normally be loaded, so null here can come from the plan alone. The
    // failed attempt still counts as a call.
    EXPECT_EQ(loadModuleQuietly(u"kernel32.dll"), nullptr);
    EXPECT_EQ(callsMade(FallibleCall::ModuleLoad) - loads, 1);

    RegistryKey key = nullptr;
    planCallFailure(FallibleCall::RegistryRead, 0, FailureSpan::ThatCallOnly);
    // A planned registry failure appears as denied access, and the key stays null, which leaves
    // nothing to close.
    EXPECT_EQ(openRegistryKey(localMachineKey(), u"Software", key), registryAccessDenied);
    EXPECT_EQ(key, nullptr);
    clearPlannedFailures();
}
