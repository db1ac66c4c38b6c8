// What a logon on a large definition file holds in memory, against the
// size of the file: the most in use while it reads, and what the session
// keeps until logoff.
#include "support/definition_file.h"
#include "support/discard_stream.h"
#include "support/heap_meter.h"
#include "support/own_driver.h"

#include "run_checker.h"

#include <benchmark/benchmark.h>


using namespace fielddef;
using namespace fielddef::bench;

namespace {

void LogonMemory(benchmark::State& state)
{
    const std::filesystem::path& path = definitionFile(int(state.range(0)));
    const FileLogon logon(path);
    std::size_t peak = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        resetHeapPeak();
        const std::size_t before = heapInUse();
        void* session = ownDriver().logOn(logon);
        if (!session) {
            state.SkipWithError("the logon failed");
            break;
        }
        peak = heapPeak() - before;
        kept = heapInUse() - before;
        ownDriver().logOff(session);
    }
    state.counters["file_bytes"] = double(fileSize(path));
    state.counters["peak_bytes"] = double(peak);
    state.counters["session_bytes"] = double(kept);
}

// fielddef-check's text report, written as the check goes: the most it
// holds at once, which should not grow with the lines.
void CheckerMemory(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::vector<std::u16string> arguments = {definitionFile(lines).u16string()};
    DiscardStream out;
    std::size_t peak = 0;
    for (auto _ : state) {
        resetHeapPeak();
        const std::size_t before = heapInUse();
        checker::runChecker(arguments, out, out);
        peak = heapPeak() - before;
    }
    state.counters["peak_bytes"] = double(peak);
    state.counters["peak_per_line"] = double(peak) / lines;
}

BENCHMARK(LogonMemory)->ArgName("lines")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckerMemory)->ArgName("lines")->Arg(1000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr Ratio ratios[] = {
    {"logon peak heap / file size, 100,000 lines", {"LogonMemory/lines:100000", "peak_bytes"},
     {"LogonMemory/lines:100000", "file_bytes"}, ""},
    {"session heap after logon / file size, 100,000 lines", {"LogonMemory/lines:100000", "session_bytes"},
     {"LogonMemory/lines:100000", "file_bytes"}, ""},
    {"fielddef-check peak heap, 100,000 / 1,000 lines", {"CheckerMemory/lines:100000/iterations:3", "peak_bytes"},
     {"CheckerMemory/lines:1000/iterations:3", "peak_bytes"}, ""},
};

} // namespace

int main(int argc, char** argv) { return runWithOwnDriver(argc, argv, ratios); }
