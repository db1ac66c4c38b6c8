#pragma once
// Running an operation under every allocation failure it can meet: the
// first allocation fails, then the second, and so on until it succeeds.
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace fielddef::testing {

// Calls `attempt` with 0, 1, 2, ... driver allocations allowed until its
// result tests true, and returns that result. After each failed attempt no
// driver block may be left over, and `checkFailure(allowed)` checks the
// caller's state.
template <class Attempt, class CheckFailure>
auto firstSuccessUnderAllocationFailures(Attempt attempt, CheckFailure checkFailure)
{
    for (long allowed = 0;; ++allowed) {
        const long before = platform::outstandingBlocks();
        platform::failAllocationsAfter(allowed);
        auto result = attempt();
        platform::clearAllocationFailure();
        if (result)
            return result;
        EXPECT_EQ(platform::outstandingBlocks(), before) << allowed << " allocations allowed: a block leaked";
        checkFailure(allowed);
    }
}

template <class Attempt>
auto firstSuccessUnderAllocationFailures(Attempt attempt)
{
    return firstSuccessUnderAllocationFailures(attempt, [](long) {});
}

} // namespace fielddef::testing
