/*
 * Builds one shared Road from dlsym lookups on first use, and keeps a benchmark run between its
 * initialize and terminate calls.
 */
#include "support/own_driver.h"

#include <dlfcn.h>

namespace fielddef::bench {

const Road& ownDriver()
{
    static const Road road([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
    return road;
}

int runWithOwnDriver(int argc, char** argv, std::span<const Ratio> ratios)
{
    ownDriver().initialize();
    const int status = runWithRatios(argc, argv, ratios);
    ownDriver().terminate();
    return status;
}

} // namespace fielddef::bench
