#include "support/watcher_thread.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>

namespace fielddef::testing {
namespace {

// A thread has started for good once the loader has told the program about
// it: this count goes up in each new thread, past Wine's own start of it.
std::atomic<long> threadsAttached{0};

void NTAPI countAttachedThread(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH)
        ++threadsAttached;
}

constexpr int waitLimitMilliseconds = 10000;

} // namespace

// The loader calls every pointer in .CRT$XL? sections for each thread.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK fielddefCountAttachedThread =
    countAttachedThread;

void startMainThreadWatcher()
{
    const long before = threadsAttached.load();
    {
        const ::testing::ScopedTrace trace(__FILE__, __LINE__, "the main thread's watcher starts");
    }
    for (int waited = 0; threadsAttached.load() == before && waited < waitLimitMilliseconds; ++waited)
        Sleep(1);
}

} // namespace fielddef::testing
