/* A stand-in for the outside definition tool, built by the test tree with
 * the tool's contract: OpenForm(title, result) with the standard Windows
 * calling convention, a 260-byte result buffer for an ANSI path.
 * What it writes comes from the environment variable FIELDDEF_TOOL_RESULT:
 * unset, nothing; "*unterminated*", 260 bytes with no NUL; anything else,
 * that text. It keeps the title it was given for the test to read, and the
 * error modes it was loaded under (the process's and the loading thread's). */
#include <windows.h>

#include <string.h>

static char lastTitle[512];
static UINT processErrorModeAtLoad;
static UINT threadErrorModeAtLoad;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        processErrorModeAtLoad = GetErrorMode();
        threadErrorModeAtLoad = GetThreadErrorMode();
    }
    return TRUE;
}

int WINAPI OpenForm(const char* title, char* result)
{
    char answer[300];
    lstrcpynA(lastTitle, title, sizeof lastTitle);
    if (GetEnvironmentVariableA("FIELDDEF_TOOL_RESULT", answer, sizeof answer) == 0)
        return 0;
    if (strcmp(answer, "*unterminated*") == 0)
        memset(result, 'x', 260);
    else
        lstrcpynA(result, answer, 260);
    return 1;
}

const char* WINAPI ToolLastTitle(void) { return lastTitle; }
UINT WINAPI ToolProcessErrorModeAtLoad(void) { return processErrorModeAtLoad; }
UINT WINAPI ToolThreadErrorModeAtLoad(void) { return threadErrorModeAtLoad; }
