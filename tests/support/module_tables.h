#pragma once
// The export and import tables of a module loaded into the test process,
// read from its image: what a module offers and what it needs before it
// can run. Windows only.
#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::testing {

struct ModuleTables {
    std::uint32_t exportedFunctions = 0; // by name or by ordinal alone
    std::vector<std::string> exportedNames;
    std::vector<std::string> importedModules; // loaded with it or delay-loaded
};

// `module` is the handle of a module loaded for running (not as data).
[[nodiscard]] ModuleTables readModuleTables(const void* module);

} // namespace fielddef::testing
