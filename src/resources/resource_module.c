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

/* The loader moves a module by its base relocations, and the linker writes
 * none for code that holds no absolute address. This one address gives the
 * pack a relocation table, so that address space layout randomisation moves
 * it like every other module instead of leaving it at its preferred base. */
__attribute__((used)) static const void *const relocatedWithThePack = &relocatedWithThePack;

/* Called by the driver with the standard Windows calling convention. */
DWORD WINAPI GetResDllVersion(void) { return FIELDDEF_MESSAGE_SET_VERSION; }
