// What copying a string costs: WString shares its block, std::u16string
// copies its text.
#include "foundation/wstring.h"
#include "support/ratio_report.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace fielddef;
using namespace fielddef::bench;

namespace {

// A copy made and dropped, as a value passed on and released.
void CopyWString(benchmark::State& state)
{
    const WString text(std::u16string(std::size_t(state.range(0)), u'x').c_str());
    for (auto _ : state) {
        WString copy(text);
        benchmark::DoNotOptimize(copy);
    }
}

void CopyU16String(benchmark::State& state)
{
    const std::u16string text(std::size_t(state.range(0)), u'x');
    for (auto _ : state) {
        std::u16string copy(text);
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(CopyWString)->ArgName("chars")->Arg(1)->Arg(1000);
BENCHMARK(CopyU16String)->ArgName("chars")->Arg(1)->Arg(1000);

constexpr Ratio ratios[] = {
    {"WString copy, 1,000 chars / 1 char", {"CopyWString/chars:1000"}, {"CopyWString/chars:1"}, "target ~1 (same cost)"},
    {"WString copy / std::u16string copy, 1,000 chars", {"CopyWString/chars:1000"}, {"CopyU16String/chars:1000"},
     "target < 1"},
};

} // namespace

int main(int argc, char** argv) { return runWithRatios(argc, argv, ratios); }
