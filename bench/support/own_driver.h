#pragma once
// The driver linked into this program: its entry points are the program's
// own exported symbols, found by name as the host finds them in the DLL.
#include "support/ratio_report.h"
#include "support/road.h"

namespace fielddef::bench {

[[nodiscard]] const Road& ownDriver();

// runWithRatios between the driver's initialisation and its termination.
int runWithOwnDriver(int argc, char** argv, std::span<const Ratio> ratios);

} // namespace fielddef::bench
