#pragma once
// The scenarios of the host's road that the failure sweeps walk: each one a
// few export calls, from a start made before any failure is planned.
#include "host/host_road.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace fielddef::testing {

struct RoadScenario {
    enum class Start { Nothing, Session, Rowset, Binding };
    const char* name;
    Start start;
    void (*walk)(HostRoad& road);
    // What each call of the walk answers with nothing failing.
    std::vector<std::uint32_t> statuses;
    // The definition file the walk's logon reads; empty when it reads none.
    std::u16string (*fileRead)();
    // Whether the walk reaches the platform layer beyond allocations: the
    // calls on an open session or rowset work in the driver's own memory.
    bool makesPlatformCalls;
};

inline void PrintTo(const RoadScenario& scenario, std::ostream* out) { *out << scenario.name; }

[[nodiscard]] std::span<const RoadScenario> roadScenarios();

// The file behind every session the scenarios start from.
[[nodiscard]] std::u16string sweepFile();

// The language the scenarios ask for: one with a resource module beside
// the driver under Windows, so that its loading is on the road too.
inline constexpr const char16_t* sweepLanguage = u"de";

} // namespace fielddef::testing
