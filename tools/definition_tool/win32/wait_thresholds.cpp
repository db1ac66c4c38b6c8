#include "background_read.h"

namespace fielddef::tool {

WaitThresholds waitThresholds() noexcept { return WaitThresholds{}; }

void readingThreadStarts() noexcept {}

} // namespace fielddef::tool
