// The definition file reader against its floor, the least work that keeps
// what a session keeps of each line (support/least_read.h), and both
// against the limit of the C library: a pass that only reads the same
// file's lines and cuts them at TABs.
#include "definitions/definition_session.h"
#include "support/definition_file.h"
#include "support/least_read.h"
#include "support/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

using namespace fielddef;
using namespace fielddef::bench;

namespace {

// Bytes a second, and the cost of a line (CPU time, as both counters are).
void setThroughput(benchmark::State& state, const std::filesystem::path& path, int lines)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fileSize(path)));
    state.counters["per_line"] = benchmark::Counter(double(state.iterations()) * lines,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// What each pass keeps, freed with the clock stopped (it is the logoff's
// work, not the read's), a batch at a time: for a short file, stopping the
// clock at every pass would weigh more than the pass itself.
template <class Kept>
class UntimedRelease {
public:
    UntimedRelease(benchmark::State& state, int lines) : state_(state), batch_(std::size_t(std::max(1, 1000 / lines)))
    {
    }

    template <class... Args>
    Kept& keep(Args&&... args)
    {
        return batch_[used_++].emplace(std::forward<Args>(args)...);
    }

    void passDone()
    {
        if (used_ < batch_.size())
            return;
        state_.PauseTiming();
        for (std::optional<Kept>& kept : batch_)
            kept.reset();
        used_ = 0;
        state_.ResumeTiming();
    }

private:
    benchmark::State& state_;
    std::vector<std::optional<Kept>> batch_;
    std::size_t used_ = 0;
};

// A fresh session per pass, as reading appends to empty lists.
void ReadDefinitionFile(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::filesystem::path& path = definitionFile(lines);
    const WString definitionPath(path.u16string().c_str());
    UntimedRelease<DefinitionSession> sessions(state, lines);
    for (auto _ : state) {
        DefinitionSession& session = sessions.keep(u"en", definitionPath);
        ErrorInfoPtr error;
        if (session.readDefinitionFile(error) != DbStatusOk) {
            state.SkipWithError("the generated file did not read");
            break;
        }
        benchmark::DoNotOptimize(session.fieldDefs().data());
        sessions.passDone();
    }
    setThroughput(state, path, lines);
}

// Passes every line of the file, as fgets reads it, to `cut`; false when
// the file does not open.
template <class Cut>
bool eachLine(const std::filesystem::path& path, Cut&& cut)
{
    std::FILE* file = std::fopen(path.string().c_str(), "r");
    if (!file)
        return false;
    char line[1024];
    while (std::fgets(line, sizeof line, file))
        cut(line);
    std::fclose(file);
    return true;
}

void CutLinesAtTabs(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::filesystem::path& path = definitionFile(lines);
    for (auto _ : state) {
        long cuts = 0;
        const bool opened = eachLine(path, [&](char* line) {
            for (char* tab = std::strchr(line, '\t'); tab; tab = std::strchr(tab + 1, '\t')) {
                *tab = '\0';
                ++cuts;
            }
        });
        if (!opened) {
            state.SkipWithError("the generated file did not open");
            break;
        }
        benchmark::DoNotOptimize(cuts);
    }
    setThroughput(state, path, lines);
}

// The floor of the reader (support/least_read.h): the least work that
// keeps what a session keeps of each line.
void CutLinesKeepingStrings(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::filesystem::path& path = definitionFile(lines);
    UntimedRelease<KeptStrings> passes(state, lines);
    for (auto _ : state) {
        KeptStrings& kept = passes.keep();
        if (!readLeastWork(path, kept)) {
            state.SkipWithError("the generated file did not open");
            break;
        }
        benchmark::DoNotOptimize(kept.names.data());
        passes.passDone();
    }
    setThroughput(state, path, lines);
}

BENCHMARK(ReadDefinitionFile)->ArgName("lines")->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(CutLinesAtTabs)->ArgName("lines")->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(CutLinesKeepingStrings)->ArgName("lines")->Arg(10)->Arg(1000)->Arg(100000);

constexpr Ratio ratios[] = {
    {"reader / floor, cost per line, 10 lines", {"ReadDefinitionFile/lines:10", "per_line"},
     {"CutLinesKeepingStrings/lines:10", "per_line"}, ""},
    {"reader / floor, cost per line, 1,000 lines", {"ReadDefinitionFile/lines:1000", "per_line"},
     {"CutLinesKeepingStrings/lines:1000", "per_line"}, "target <= 1.5"},
    {"reader / floor, cost per line, 100,000 lines", {"ReadDefinitionFile/lines:100000", "per_line"},
     {"CutLinesKeepingStrings/lines:100000", "per_line"}, "target <= 1.5"},
    {"reader / C library throughput, 10 lines", {"ReadDefinitionFile/lines:10", "bytes_per_second"},
     {"CutLinesAtTabs/lines:10", "bytes_per_second"}, "target >= 0.5"},
    {"reader / C library throughput, 1,000 lines", {"ReadDefinitionFile/lines:1000", "bytes_per_second"},
     {"CutLinesAtTabs/lines:1000", "bytes_per_second"}, "target >= 0.5"},
    {"reader / C library throughput, 100,000 lines", {"ReadDefinitionFile/lines:100000", "bytes_per_second"},
     {"CutLinesAtTabs/lines:100000", "bytes_per_second"}, "target >= 0.5"},
    {"floor / C library throughput, 10 lines", {"CutLinesKeepingStrings/lines:10", "bytes_per_second"},
     {"CutLinesAtTabs/lines:10", "bytes_per_second"}, "the reader's ceiling"},
    {"floor / C library throughput, 1,000 lines", {"CutLinesKeepingStrings/lines:1000", "bytes_per_second"},
     {"CutLinesAtTabs/lines:1000", "bytes_per_second"}, "the reader's ceiling"},
    {"floor / C library throughput, 100,000 lines", {"CutLinesKeepingStrings/lines:100000", "bytes_per_second"},
     {"CutLinesAtTabs/lines:100000", "bytes_per_second"}, "the reader's ceiling"},
};

} // namespace

int main(int argc, char** argv) { return runWithRatios(argc, argv, ratios); }
