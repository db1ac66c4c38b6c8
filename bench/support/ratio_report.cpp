/*
 * Runs the registered benchmarks through a console reporter that also stores successful runs by
 * name, then divides stored figures to print the ratios. ReportRuns fills two maps while the
 * benchmarks run; value() reads them afterwards and prefers a median to a single run. A ratio that
 * lacks a figure is left out without changing the exit status.
 */
#include "support/ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fielddef::bench {
namespace {

// Shows every run as the console reporter does and keeps what the ratios
// need: the median of each benchmark, or its only run.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Both maps use the name without the aggregate's suffix, so one Figure finds either
            // kind. Repetitions also arrive as iteration runs and overwrite each other in
            // singles_, which does not matter once a median exists.
            if (median)
                medians_.insert_or_assign(run.run_name.str(), run);
            else if (run.run_type == Run::RT_Iteration)
                singles_.insert_or_assign(run.run_name.str(), run);
        }
    }

    [[nodiscard]] std::optional<double> value(const Figure& figure) const
    {
        const Run* run = find(figure.run);
        if (!run)
            return std::nullopt;
        // The adjusted time is in the run's own unit, so 2.5 ms becomes 2.5 / 1000 = 0.0025
        // seconds.
        if (!figure.counter)
            return run->GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run->time_unit);
        const auto counter = run->counters.find(figure.counter);
        if (counter == run->counters.end())
            return std::nullopt;
        return counter->second.value;
    }

private:
    [[nodiscard]] const Run* find(const std::string& name) const
    {
        if (const auto median = medians_.find(name); median != medians_.end())
            return &median->second;
        if (const auto single = singles_.find(name); single != singles_.end())
            return &single->second;
        return nullptr;
    }

    std::map<std::string, Run> medians_;
    std::map<std::string, Run> singles_;
};

} // namespace

int runWithRatios(int argc, char** argv, std::span<const Ratio> ratios)
{
    // Initialize takes the flags it knows out of argv; what is left over is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRatios (cores: %u)\n", std::thread::hardware_concurrency());
    for (const Ratio& ratio : ratios) {
        const std::optional<double> numerator = reporter.value(ratio.numerator);
        const std::optional<double> denominator = reporter.value(ratio.denominator);
        if (!numerator || !denominator || *denominator == 0)
            continue; // filtered out, or failed: the table above says which
        std::printf("  %-58s %10.3f   %s\n", ratio.label, *numerator / *denominator, ratio.target);
    }
    return 0;
}

} // namespace fielddef::bench
