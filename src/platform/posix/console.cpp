/*
 * Console output needs no switch to UTF-8 here, so the call does nothing.
 */
#include "platform/console.h"

namespace fielddef::platform {

void useUtf8ConsoleOutput() noexcept {}

} // namespace fielddef::platform
