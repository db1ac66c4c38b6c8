#include "platform/console.h"

namespace fielddef::platform {

void useUtf8ConsoleOutput() noexcept {}

void useBinaryStandardOutput() noexcept {}

} // namespace fielddef::platform
