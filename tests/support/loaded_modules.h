#pragma once
// The modules loaded into the test process apart from the system's own: the
// program, the driver under test and whatever the driver loaded (resource
// modules, the definition tool).
#include <string>
#include <vector>

namespace fielddef::testing {

// Full paths, sorted. Empty in the native build, where the driver loads no
// module.
[[nodiscard]] std::vector<std::u16string> loadedModules();

// The entries of `after` that `before` lacks.
[[nodiscard]] std::vector<std::u16string> modulesAdded(const std::vector<std::u16string>& before,
                                                        const std::vector<std::u16string>& after);

} // namespace fielddef::testing
