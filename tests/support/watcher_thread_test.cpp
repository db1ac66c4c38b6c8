// Windows only: a test may end with a SCOPED_TRACE and the process at once,
// because no thread starts then (the test main started the main thread's
// watcher before any test).
#include <gtest/gtest.h>

#include <windows.h>
// after windows.h, which it builds on
#include <tlhelp32.h>

namespace {

int threadsOfThisProcess()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    int count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ++count;
    CloseHandle(snapshot);
    return count;
}

} // namespace

TEST(WatcherThread, ScopedTraceStartsNoThread)
{
    const int before = threadsOfThisProcess();
    EXPECT_GE(before, 2) << "the main thread's watcher runs already";
    {
        SCOPED_TRACE("the first trace of this test");
    }
    EXPECT_EQ(threadsOfThisProcess(), before);
}
