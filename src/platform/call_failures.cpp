// The planned failures, in the instrumented build only.
#include "platform/call_failures.h"

#include "platform/memory.h"

#include <atomic>
#include <limits>

namespace fielddef::platform {
namespace {

constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

// The numbers of the first and last failing call; a call counts from 1.
struct Plan {
    std::atomic<std::int64_t> made{0};
    // With both bounds at never, no call number reaches the range, so nothing fails until a plan
    // is set.
    std::atomic<std::int64_t> firstFailing{never};
    std::atomic<std::int64_t> lastFailing{never};
};

// planOf indexes the table by enumerator value without a check, so a new kind needs a larger
// fallibleCallKinds.
static_assert(static_cast<int>(FallibleCall::FileWrite) + 1 == fallibleCallKinds, "one plan per kind");
Plan plans[fallibleCallKinds];

Plan& planOf(FallibleCall call) noexcept { return plans[static_cast<int>(call)]; }

std::span<const std::uint16_t> damagedStringBlock;

} // namespace

bool callPlannedToFail(FallibleCall call) noexcept
{
    Plan& plan = planOf(call);
    // The atomic increment gives each call its own number, so a plan for one call fails just one,
    // even with several threads.
    const std::int64_t number = ++plan.made;
    return number >= plan.firstFailing.load() && number <= plan.lastFailing.load();
}

std::int64_t callsMade(FallibleCall call) noexcept { return planOf(call).made.load(); }

void planCallFailure(FallibleCall call, long successes, FailureSpan span) noexcept
{
    Plan& plan = planOf(call);
    plan.firstFailing = never; // no half-made plan is ever in force
    if (successes < 0)
        return;
    // The count is not reset, so the plan starts from the calls already made: after 5 calls, 2
    // successes give 8, and calls 6 and 7 succeed.
    const std::int64_t first = plan.made.load() + successes + 1;
    plan.lastFailing = span == FailureSpan::ThatCallOnly ? first : never;
    // Stored last, because this puts the plan into force and lastFailing must already be right by
    // then.
    plan.firstFailing = first;
}

void clearPlannedFailures() noexcept
{
    for (int kind = 0; kind < fallibleCallKinds; ++kind)
        planCallFailure(static_cast<FallibleCall>(kind), -1, FailureSpan::ThatCallOnly);
    damagedStringBlock = {};
}

void planDamagedStringBlock(std::span<const std::uint16_t> block) noexcept { damagedStringBlock = block; }

std::span<const std::uint16_t> failedStringBlock() noexcept { return damagedStringBlock; }

void failAllocationsAfter(long successes) noexcept
{
    planCallFailure(FallibleCall::Allocation, successes, FailureSpan::ThatCallAndLater);
}

void clearAllocationFailure() noexcept { planCallFailure(FallibleCall::Allocation, -1, FailureSpan::ThatCallOnly); }

} // namespace fielddef::platform
