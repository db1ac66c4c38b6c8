#include "support/loaded_modules.h"

namespace fielddef::testing {

// The stand-in platform loads no module at all.
std::vector<std::u16string> loadedModules() { return {}; }

} // namespace fielddef::testing
