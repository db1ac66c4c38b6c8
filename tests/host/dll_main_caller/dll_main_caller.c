/* A module of some other vendor that calls the driver from its DllMain, so
 * from inside the system's loader lock: when it is loaded, it tells the
 * test that it is inside DllMain (event "FieldDefTestInDllMain"), waits for
 * the test's go (event "FieldDefTestGo"), asks the driver already in the
 * process for its database type in German, and keeps the answer for the
 * test to read. */
#include <windows.h>

typedef unsigned (WINAPI *FetchDatabaseType)(const wchar_t*, wchar_t**, void*);
typedef unsigned (WINAPI *FreeString)(void*);

static unsigned answerStatus = 0xFFFFFFFFu;
static wchar_t answerText[256];

static void askTheDriver(void)
{
    HMODULE driver = GetModuleHandleW(L"fielddef.dll");
    FetchDatabaseType fetch = (FetchDatabaseType)(void*)GetProcAddress(driver, "DbFetchDatabaseType");
    FreeString release = (FreeString)(void*)GetProcAddress(driver, "DbFreeString");
    wchar_t* name = NULL;
    if (!fetch || !release)
        return;
    answerStatus = fetch(L"de", &name, NULL);
    if (name) {
        lstrcpynW(answerText, name, sizeof answerText / sizeof answerText[0]);
        release(name);
    }
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    (void)module;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        HANDLE inDllMain = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"FieldDefTestInDllMain");
        HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, L"FieldDefTestGo");
        if (inDllMain && go) {
            SetEvent(inDllMain);
            WaitForSingleObject(go, INFINITE);
            askTheDriver();
        }
        if (inDllMain)
            CloseHandle(inDllMain);
        if (go)
            CloseHandle(go);
    }
    return TRUE;
}

unsigned WINAPI CallerAnswerStatus(void) { return answerStatus; }
const wchar_t* WINAPI CallerAnswerText(void) { return answerText; }
