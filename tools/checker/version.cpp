#include "version.h"

namespace fielddef::checker {

// FIELDDEF_VERSION comes from the project() of the top CMakeLists.txt.
const char* checkerVersion() noexcept { return FIELDDEF_VERSION; }

} // namespace fielddef::checker
