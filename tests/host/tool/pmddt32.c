/* A stand-in for the outside definition tool, built by the test tree with
 * the tool's contract: OpenForm(title, result) with the standard Windows
 * calling convention, a 260-byte result buffer for an ANSI path.
 * What it writes comes from the environment variable FIELDDEF_TOOL_RESULT:
 * unset, nothing; "*unterminated*", 260 bytes with no NUL; anything else,
 * that text. It keeps the title it was given for the test to read. */
#include <windows.h>

#include <string.h>

static char lastTitle[512];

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
