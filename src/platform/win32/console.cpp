/*
 * Makes the attached console read the program's output bytes as UTF-8.
 */
#include "platform/console.h"

#include <windows.h>

namespace fielddef::platform {

void useUtf8ConsoleOutput() noexcept { SetConsoleOutputCP(CP_UTF8); }

} // namespace fielddef::platform
