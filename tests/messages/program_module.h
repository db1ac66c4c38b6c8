#pragma once
// The test program plays the driver: its string table holds the built-in texts.
#include "platform/module.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fielddef::testing {

inline platform::ModuleHandle programModule()
{
#ifdef _WIN32
    // An executable has no library entry point that would record its handle.
    return GetModuleHandleW(nullptr);
#else
    return platform::driverModule();
#endif
}

} // namespace fielddef::testing
