#pragma once
// Reads of the tool held back while a test looks at them: while this
// process has the event of this name, unsignalled, each read of the tool
// built with no_wait_thresholds.cpp waits for it before it reads anything.
#include <windows.h>

#include <string>

namespace fielddef::testing {

// Longer than any test holds a read: a failed test never leaves one waiting for ever.
inline constexpr DWORD heldReadsLimitMs = 30000;

[[nodiscard]] inline std::wstring heldReadsEvent()
{
    return L"Local\\fielddef_tool_held_reads_" + std::to_wstring(GetCurrentProcessId());
}

} // namespace fielddef::testing
