#pragma once
// Reads of the tool held back and counted while a test looks at them: while
// this process has the event of heldReadsEvent, unsignalled, each read of
// the tool built with no_wait_thresholds.cpp waits for it before it reads
// anything; while it has the semaphore of startedReadsSemaphore, each read
// releases it once as it starts.
#include <windows.h>

#include <string>

namespace fielddef::testing {

// Longer than any test holds a read: a failed test never leaves one waiting for ever.
inline constexpr DWORD heldReadsLimitMs = 30000;

[[nodiscard]] inline std::wstring heldReadsEvent()
{
    return L"Local\\fielddef_tool_held_reads_" + std::to_wstring(GetCurrentProcessId());
}

[[nodiscard]] inline std::wstring startedReadsSemaphore()
{
    return L"Local\\fielddef_tool_started_reads_" + std::to_wstring(GetCurrentProcessId());
}

} // namespace fielddef::testing
