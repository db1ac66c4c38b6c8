// Another module that calls the driver from its DllMain, so from inside the
// system's loader lock, while a thread of the host asks for a language whose
// resource module the driver loads meanwhile: a host made of such parts
// must get both answers, never hang. Windows only.
#include "foundation/status.h"
#include "support/host_test.h"
#include "support/program_directory.h"
#include "support/resource_modules/test_module_texts.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Longer than any wait for a call that does not hang, by far.
constexpr DWORD deadlockedAfterMilliseconds = 30000;

// The host's lookup, started before the loader lock is taken (a thread
// starting later would wait for it at its start) and waiting for `start`.
// It calls the entry point found beforehand: GetProcAddress also wants the
// loader lock.
struct Lookup {
    using FetchDatabaseType = std::uint32_t(WINAPI*)(const char16_t*, char16_t**, void*);
    FetchDatabaseType fetch = nullptr;
    HANDLE start = nullptr;
    std::uint32_t status = 0;
    char16_t* name = nullptr;
};

DWORD WINAPI lookUpGerman(void* parameter)
{
    auto& lookup = *static_cast<Lookup*>(parameter);
    WaitForSingleObject(lookup.start, INFINITE);
    lookup.status = lookup.fetch(u"de", &lookup.name, nullptr);
    return 0;
}

struct CallerLoad {
    std::u16string path;
    HMODULE module = nullptr;
};

DWORD WINAPI loadCaller(void* parameter)
{
    auto& load = *static_cast<CallerLoad*>(parameter);
    load.module = LoadLibraryW(reinterpret_cast<const wchar_t*>(load.path.c_str()));
    return 0;
}

class DllMainCaller : public HostTest {
protected:
    ~DllMainCaller() override
    {
        for (HANDLE handle : {inDllMain_, go_})
            if (handle)
                CloseHandle(handle);
    }

    HANDLE inDllMain_ = CreateEventW(nullptr, TRUE, FALSE, L"FieldDefTestInDllMain");
    HANDLE go_ = CreateEventW(nullptr, TRUE, FALSE, L"FieldDefTestGo");
};

// A hang cannot be undone: the test says so and ends the program, whose
// exit would wait for the loader lock too.
void waitOrEnd(HANDLE thread, const char* what)
{
    if (WaitForSingleObject(thread, deadlockedAfterMilliseconds) == WAIT_OBJECT_0)
        return;
    std::cout << "Deadlocked: " << what << " has not returned after " << deadlockedAfterMilliseconds / 1000
              << " s" << std::endl;
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), 1);
}

} // namespace

TEST_F(DllMainCaller, AnswersInsideTheLoaderLockWhileAnotherThreadLoadsALanguage)
{
    ASSERT_TRUE(inDllMain_ && go_);
    ASSERT_EQ(driver.call("DbInitialize", nullptr, nullptr, nullptr), DbStatusOk);

    Lookup lookup;
    lookup.fetch = reinterpret_cast<Lookup::FetchDatabaseType>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"fielddef.dll"), "DbFetchDatabaseType")));
    lookup.start = inDllMain_;
    ASSERT_TRUE(lookup.fetch);
    HANDLE looker = CreateThread(nullptr, 0, lookUpGerman, &lookup, 0, nullptr);
    ASSERT_TRUE(looker);

    CallerLoad load{programDirectory() + u"\\dll_main_caller.dll"};
    HANDLE loader = CreateThread(nullptr, 0, loadCaller, &load, 0, nullptr);
    ASSERT_TRUE(loader);
    ASSERT_EQ(WaitForSingleObject(inDllMain_, deadlockedAfterMilliseconds), WAIT_OBJECT_0);
    // The caller now holds the loader lock, and the host's lookup starts the
    // load of a language module, which waits for that lock; given time to
    // get there, it waits holding whatever the driver holds across a load.
    Sleep(200);
    SetEvent(go_);

    waitOrEnd(loader, "the load of the module calling from its DllMain");
    waitOrEnd(looker, "the host's lookup");
    CloseHandle(loader);
    CloseHandle(looker);

    ASSERT_TRUE(load.module);
    const auto status = reinterpret_cast<unsigned(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(load.module, "CallerAnswerStatus")));
    const auto text = reinterpret_cast<const char16_t*(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(load.module, "CallerAnswerText")));
    ASSERT_TRUE(status && text);
    EXPECT_EQ(status(), DbStatusOk) << "the call from DllMain";
    EXPECT_EQ(std::u16string(text()), u"" TEST_DE_TEXT_1) << "the call from DllMain";
    EXPECT_EQ(lookup.status, DbStatusOk) << "the host's lookup";
    EXPECT_EQ(std::u16string(lookup.name ? lookup.name : u"(none)"), u"" TEST_DE_TEXT_1) << "the host's lookup";
    EXPECT_EQ(driver.call("DbFreeString", lookup.name), DbStatusOk);
    FreeLibrary(load.module);
    EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), DbStatusOk);
}
