// fielddef-check's cost per line as files grow: every finding it works out
// must cost the same per line at 100,000 lines as at 1,000 (its duplicate
// check compared each name with every earlier one, and took a minute). The
// check reads the file with the driver's reader, whose own cost per line
// grows with the file (reader_bench); what the checker adds is measured on
// its own too.
#include "definitions/definition_session.h"
#include "file_check.h"
#include "run_checker.h"
#include "messages/message_catalog.h"
#include "platform/module.h"
#include "support/definition_file.h"
#include "support/discard_stream.h"
#include "support/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace fielddef;
using namespace fielddef::bench;

namespace {

void CheckFile(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::u16string path = definitionFile(lines).u16string();
    for (auto _ : state) {
        const checker::FileCheck check = checker::checkFile(path);
        if (check.fieldCount() != std::size_t(lines)) {
            state.SkipWithError("the generated file did not check");
            break;
        }
        benchmark::DoNotOptimize(check.lines.data());
    }
    state.counters["per_line"] = benchmark::Counter(double(state.iterations()) * lines,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The check less a logon's read of the same file (its session made, read
// and freed), each pass timed alike: what the checker adds to the reader.
void CheckerOwnWork(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::u16string path = definitionFile(lines).u16string();
    const WString definitionPath(path.c_str());
    double own = 0;
    for (auto _ : state) {
        const double read = secondsOf([&] {
            DefinitionSession session(u"en", definitionPath);
            ErrorInfoPtr error;
            benchmark::DoNotOptimize(session.readDefinitionFile(error));
        });
        const double check = secondsOf([&] { benchmark::DoNotOptimize(checker::checkFile(path).fieldCount()); });
        state.SetIterationTime(std::max(check - read, 0.0));
        own += check - read;
    }
    state.counters["per_line"] = benchmark::Counter(own / lines, benchmark::Counter::kAvgIterations);
}

// The program's own run, `fielddef-check FILE` with its text report, which
// is written as the check goes.
void CheckAndReport(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::vector<std::u16string> arguments = {definitionFile(lines).u16string()};
    DiscardStream out;
    for (auto _ : state)
        benchmark::DoNotOptimize(checker::runChecker(arguments, out, out));
    state.counters["per_line"] = benchmark::Counter(double(state.iterations()) * lines,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(CheckAndReport)->ArgName("lines")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckFile)->ArgName("lines")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckerOwnWork)->ArgName("lines")->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr Ratio ratios[] = {
    {"checker, cost per line, 100,000 / 1,000 lines", {"CheckFile/lines:100000", "per_line"},
     {"CheckFile/lines:1000", "per_line"}, "target <= 1.3"},
    {"fielddef-check FILE with its text report, cost per line, 100,000 / 1,000 lines",
     {"CheckAndReport/lines:100000", "per_line"}, {"CheckAndReport/lines:1000", "per_line"}, "target <= 1.3"},
    {"checker less the reader, cost per line, 100,000 / 1,000", {"CheckerOwnWork/lines:100000/manual_time", "per_line"},
     {"CheckerOwnWork/lines:1000/manual_time", "per_line"}, "target <= 1.3"},
};

} // namespace

int main(int argc, char** argv)
{
    MessageCatalog::instance().initialise(platform::driverModule(), WString());
    const int status = runWithRatios(argc, argv, ratios);
    MessageCatalog::instance().shutdown();
    return status;
}
