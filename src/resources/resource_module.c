/* The code of a language pack: the version of the message set its string
 * table was made for. Nothing else lives in the module; it imports nothing. */
#include <windows.h>

/* The version the driver accepts; a pack for a changed message set gets a new one. */
#ifndef FIELDDEF_MESSAGE_SET_VERSION
#define FIELDDEF_MESSAGE_SET_VERSION 0x08000000u
#endif

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}

/* Called by the driver with the standard Windows calling convention. */
DWORD WINAPI GetResDllVersion(void) { return FIELDDEF_MESSAGE_SET_VERSION; }
