// What a logon on a large definition file holds in memory, against the
// size of the file: the most in use while it reads, and what the session
// keeps until logoff.
#include "support/definition_file.h"
#include "support/heap_meter.h"
#include "support/own_driver.h"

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

BENCHMARK(LogonMemory)->ArgName("lines")->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr Ratio ratios[] = {
    {"logon peak heap / file size, 100,000 lines", {"LogonMemory/lines:100000", "peak_bytes"},
     {"LogonMemory/lines:100000", "file_bytes"}, ""},
    {"session heap after logon / file size, 100,000 lines", {"LogonMemory/lines:100000", "session_bytes"},
     {"LogonMemory/lines:100000", "file_bytes"}, ""},
};

} // namespace

int main(int argc, char** argv) { return runWithOwnDriver(argc, argv, ratios); }
