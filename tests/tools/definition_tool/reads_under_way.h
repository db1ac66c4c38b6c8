#pragma once
// The reads of the tool built with no_wait_thresholds.cpp, as a test holds,
// counts and watches them.
#include "held_reads.h"
#include "resource_ids.h"
#include "support/gui/dialog_robot.h"

#include <windows.h>

#include <climits>

namespace fielddef::testing {

// The reads of the tool wait while this lives, or until release.
class HeldReads {
public:
    HeldReads() : event_(CreateEventW(nullptr, TRUE, FALSE, heldReadsEvent().c_str())) {}
    ~HeldReads()
    {
        release();
        CloseHandle(event_);
    }
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;
    void release() const { SetEvent(event_); }

private:
    HANDLE event_;
};

// The reads the tool starts while this lives.
class StartedReads {
public:
    StartedReads() : semaphore_(CreateSemaphoreW(nullptr, 0, LONG_MAX, startedReadsSemaphore().c_str())) {}
    ~StartedReads() { CloseHandle(semaphore_); }
    StartedReads(const StartedReads&) = delete;
    StartedReads& operator=(const StartedReads&) = delete;

    // Those started since the last call.
    [[nodiscard]] int taken() const
    {
        int reads = 0;
        while (WaitForSingleObject(semaphore_, 0) == WAIT_OBJECT_0)
            ++reads;
        return reads;
    }

private:
    HANDLE semaphore_;
};

// The window of the read under way, owned by the dialog; null when none came.
inline HWND readingWindow(const DialogRobot& robot)
{
    HWND found = nullptr;
    (void)waitUntil([&] {
        found = robot.ownedWindow();
        return found && GetDlgItem(found, IDC_READING_BAR);
    });
    return found;
}

} // namespace fielddef::testing
