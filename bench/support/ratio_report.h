#pragma once
// The main of each benchmark program: runs its benchmarks, then prints the
// ratios it declares, each from figures measured in this one run (the
// median of the repetitions when there are several).
#include <span>

namespace fielddef::bench {

// A figure of one benchmark: a counter, or with no counter the real time
// per iteration in seconds.
struct Figure {
    const char* run;
    const char* counter = nullptr;
};

struct Ratio {
    const char* label;
    Figure numerator;
    Figure denominator;
    const char* target; // in words, empty when the figure is only reported
};

int runWithRatios(int argc, char** argv, std::span<const Ratio> ratios);

} // namespace fielddef::bench
