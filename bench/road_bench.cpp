// The whole road of a report design over the driver's entry points, for
// growing numbers of fields: the cost per field must not grow with them.
#include "support/definition_file.h"
#include "support/own_driver.h"

#include <benchmark/benchmark.h>

using namespace fielddef;
using namespace fielddef::bench;

namespace {

void travel(benchmark::State& state, Binding binding)
{
    const std::filesystem::path& path = definitionFile(int(state.range(0)));
    const FileLogon logon(path);
    for (auto _ : state) {
        if (ownDriver().travel(logon, binding) != state.range(0)) {
            state.SkipWithError("the road did not read every value");
            break;
        }
    }
    state.counters["per_field"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RoadByPosition(benchmark::State& state) { travel(state, Binding::ByPosition); }
void RoadByName(benchmark::State& state) { travel(state, Binding::ByName); }

BENCHMARK(RoadByPosition)->ArgName("fields")->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// Each name is looked for from the first field on, so a road by name grows
// with the square of the fields: 100,000 would take minutes.
BENCHMARK(RoadByName)->ArgName("fields")->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

constexpr Ratio ratios[] = {
    {"road by position, per field: 100,000 / 1,000 fields", {"RoadByPosition/fields:100000", "per_field"},
     {"RoadByPosition/fields:1000", "per_field"}, "target <= 1.3"},
    {"road by position, per field: 1,000 / 10 fields", {"RoadByPosition/fields:1000", "per_field"},
     {"RoadByPosition/fields:10", "per_field"}, ""},
    {"road by name, per field: 10,000 / 1,000 fields", {"RoadByName/fields:10000", "per_field"},
     {"RoadByName/fields:1000", "per_field"}, "linear search: ~10 expected"},
};

} // namespace

int main(int argc, char** argv) { return runWithOwnDriver(argc, argv, ratios); }
