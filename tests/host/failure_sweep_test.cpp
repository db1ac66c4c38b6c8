// Every failure the driver can meet on the host's road, met in turn: each
// scenario is walked once counting the calls of a kind (allocations, file
// opens and reads, module loads, string resources, registry reads), then
// once more for every k up to that count with call k failing, and again
// with every call from k on failing. Each walk must end with the statuses
// the host is promised, with nothing reported as done that was not, and
// with no driver block left once the host freed what it received.
#include "foundation/status.h"
#include "host/road_scenarios.h"
#include "resources/builtin_texts.h"
#include "support/host_test.h"
#include "support/resource_modules/test_module_texts.h"
#ifdef _WIN32
#include "support/scratch_registry.h"
#endif

#include <iostream>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;
using platform::FailureSpan;
using platform::FallibleCall;

namespace {

struct CallKind {
    FallibleCall call;
    const char* name;
};

constexpr CallKind platformCalls[] = {
    {FallibleCall::FileOpen, "file open"},
    {FallibleCall::FileRead, "file read"},
    {FallibleCall::ModuleLoad, "module load"},
    {FallibleCall::StringResource, "string resource"},
    {FallibleCall::RegistryRead, "registry read"},
};
constexpr CallKind allocations{FallibleCall::Allocation, "allocation"};

// The error record of a logon whose file could not be opened or read: message
// 11 in the scenarios' language.
std::u16string cannotOpenRecord(const std::u16string& path)
{
#ifdef _WIN32
    std::u16string text = u"" TEST_DE_TEXT_11; // from the German module beside the driver
#else
    std::u16string text = u"" FIELDDEF_TEXT_11; // no module loads natively: the built-in text
#endif
    text.replace(text.find(u"%1"), 2, path);
    return errorRecordText(DbStatusErrorInfo, text.c_str());
}

// What a call may answer when a call of the kind failed beneath it, besides
// what it answered with nothing failing.
bool acceptableFailure(FallibleCall call, const CallRecord& clean, const CallRecord& failed,
                       const std::u16string& fileRead)
{
    switch (call) {
    case FallibleCall::Allocation:
        // Out of memory, or a failed logon whose error record could not be made.
        return failed.status == DbStatusOutOfMemory
               || (clean.status == DbStatusErrorInfo && failed.status == DbStatusErrorInfo
                   && failed.handedOver == clean.handedOver && failed.errorRecord == noErrorRecord);
    case FallibleCall::FileOpen:
    case FallibleCall::FileRead:
        // A file that cannot be opened or read through is reported as such.
        return failed.call == "DbLogonServer" && failed.status == DbStatusErrorInfo
               && failed.handedOver == clean.handedOver && failed.errorRecord == cannotOpenRecord(fileRead);
    case FallibleCall::ModuleLoad:
        // The built-in texts stand in for a language module, and no tool means no answer.
        return failed.status == clean.status;
    case FallibleCall::StringResource:
        // A message that cannot be loaded is the empty text: no type name, or
        // no name to find the data file by.
        return failed.status == clean.status
               || (failed.call == "DbFetchDatabaseType" && failed.status == DbStatusFailed)
               || (failed.call == "DbLogonServer" && failed.status == DbStatusErrorInfo);
    case FallibleCall::RegistryRead:
        // An unreadable switch is a switch that is off.
        return false;
    case FallibleCall::FileWrite:
        // The driver writes no file; the definition tool does.
        return false;
    }
    return false;
}

std::string narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? char(unit) : '?';
    return out;
}

std::string describe(const CallRecord& record)
{
    return record.call + " " + std::to_string(record.status) + " " + narrow(record.handedOver) + " " +
           narrow(record.errorRecord);
}

class FailureSweep : public HostTest, public ::testing::WithParamInterface<RoadScenario> {
protected:
#ifdef _WIN32
    // Each failed module load reads the debug switch: with a value to read
    // (and its report to make), the read meets every failure it can. The
    // driver never unloads a definition tool it has loaded.
    FailureSweep()
    {
        machine.setDebugResourceLoading(L"yes");
        allowModuleToStay(u"pmddt32.dll");
    }

    PrivateLocalMachine machine;
#endif

    struct Walk {
        Transcript transcript;
        long calls = 0; // of the kind swept
    };

    // One walk of the scenario from a fresh initialisation, with the plan
    // (none for a negative count) in force from its start on.
    Walk walk(FallibleCall call, long successes, FailureSpan span)
    {
        const RoadScenario& scenario = GetParam();
        const long blocks = driver.outstandingBlocks();
        EXPECT_EQ(driver.call("DbInitialize", nullptr, nullptr, nullptr), DbStatusOk);
        Walk walked;
        {
            HostRoad road(driver);
            if (scenario.start != RoadScenario::Start::Nothing)
                road.openSession(sweepFile());
            if (scenario.start == RoadScenario::Start::Rowset || scenario.start == RoadScenario::Start::Binding)
                road.openRowset();
            if (scenario.start == RoadScenario::Start::Binding)
                road.bindFirstColumn();
            const long before = driver.callsMade(call);
            driver.planCallFailure(call, successes, span);
            scenario.walk(road);
            driver.clearPlannedFailures();
            walked.calls = driver.callsMade(call) - before;
            walked.transcript = road.transcript();
        }
        EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), DbStatusOk);
        EXPECT_EQ(driver.outstandingBlocks(), blocks) << "driver blocks left once the host freed what it received";
        return walked;
    }

    // Walks the scenario with each call of the kind failing in turn; the
    // number of calls the walk makes.
    long sweep(const CallKind& kind)
    {
        const Walk clean = walk(kind.call, -1, FailureSpan::ThatCallOnly);
        const std::vector<std::uint32_t>& statuses = GetParam().statuses;
        EXPECT_EQ(clean.transcript.size(), statuses.size());
        for (std::size_t i = 0; i < clean.transcript.size() && i < statuses.size(); ++i) {
            EXPECT_EQ(clean.transcript[i].status, statuses[i])
                << "with nothing failing: " << describe(clean.transcript[i]);
        }
        const std::u16string fileRead = GetParam().fileRead();
        for (long k = 1; k <= clean.calls && !HasFailure(); ++k) {
            for (const FailureSpan span : {FailureSpan::ThatCallOnly, FailureSpan::ThatCallAndLater}) {
                SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(k) + " of " + std::to_string(clean.calls) +
                             (span == FailureSpan::ThatCallOnly ? " failing alone" : " and every later one failing"));
                const Walk failed = walk(kind.call, k - 1, span);
                EXPECT_EQ(failed.transcript.size(), clean.transcript.size());
                for (std::size_t i = 0; i < clean.transcript.size() && i < failed.transcript.size(); ++i) {
                    const CallRecord& expected = clean.transcript[i];
                    const CallRecord& seen = failed.transcript[i];
                    EXPECT_TRUE(seen == expected || acceptableFailure(kind.call, expected, seen, fileRead))
                        << "call " << i << " answered " << describe(seen) << "\n  where nothing failing gave "
                        << describe(expected);
                }
            }
        }
        return clean.calls;
    }

    void report(const std::string& figures)
    {
        RecordProperty("failure_sites", figures);
        std::cout << "[ sites    ] " << GetParam().name << ": " << figures << std::endl;
    }
};

TEST_P(FailureSweep, EveryAllocationFailsInTurn)
{
    report(allocations.name + std::string(" ") + std::to_string(sweep(allocations)));
}

INSTANTIATE_TEST_SUITE_P(Road, FailureSweep, ::testing::ValuesIn(roadScenarios().begin(), roadScenarios().end()),
                         [](const ::testing::TestParamInfo<RoadScenario>& info) { return info.param.name; });

// A scenario that makes no platform call has nothing to sweep here: its
// entry says so in its name and its figures, and fails once it makes one.
class PlatformCallSweep : public FailureSweep {};

TEST_P(PlatformCallSweep, EveryPlatformCallFailsInTurn)
{
    std::string figures;
    long calls = 0;
    for (const CallKind& kind : platformCalls) {
        const long sites = sweep(kind);
        calls += sites;
        figures += (figures.empty() ? "" : ", ") + std::string(kind.name) + " " + std::to_string(sites);
    }
    if (GetParam().makesPlatformCalls) {
        EXPECT_GT(calls, 0) << "no platform call to fail: mark the scenario as making none";
        report(figures);
    } else {
        EXPECT_EQ(calls, 0) << "the scenario makes platform calls now: mark it so";
        report("makes no platform call, nothing to fail (" + figures + ")");
    }
}

INSTANTIATE_TEST_SUITE_P(Road, PlatformCallSweep, ::testing::ValuesIn(roadScenarios().begin(), roadScenarios().end()),
                         [](const ::testing::TestParamInfo<RoadScenario>& info) {
                             const char* none = info.param.makesPlatformCalls ? "" : "_MakesNoPlatformCall";
                             return std::string(info.param.name) + none;
                         });

} // namespace
