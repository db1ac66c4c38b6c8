// The library entry point: remember which module the driver is, so that its
// string table and the resource modules beside it can be found.
#include "platform/module.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        fielddef::platform::setDriverModule(instance);
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
