#include "platform/console.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace fielddef::platform {

void useUtf8ConsoleOutput() noexcept { SetConsoleOutputCP(CP_UTF8); }

void useBinaryStandardOutput() noexcept
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace fielddef::platform
