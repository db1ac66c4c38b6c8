// The live counts and their probes, in the instrumented build only.
#include "platform/live_counts.h"

#include "platform/bstr.h"
#include "platform/memory.h"

#include <atomic>

namespace fielddef::platform {
namespace {

std::atomic<long> counts[static_cast<int>(LiveObject::Bstr) + 1]; // one per kind

std::atomic<long>& countOf(LiveObject object) noexcept { return counts[static_cast<int>(object)]; }

} // namespace

void countMade(LiveObject object) noexcept { ++countOf(object); }
void countTaken(LiveObject object) noexcept { --countOf(object); }

long outstandingBlocks() noexcept { return countOf(LiveObject::DriverBlock).load(); }
long liveBstrs() noexcept { return countOf(LiveObject::Bstr).load(); }

} // namespace fielddef::platform
