/* A module named like the definition tool that lacks its entry point. */
#include <windows.h>

int WINAPI NotOpenForm(void) { return 0; }
