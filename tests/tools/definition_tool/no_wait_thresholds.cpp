// The tool the tests of a long read drive: the wait cursor and the window
// of a read show at once, so that a test sees them without waiting seconds
// for a read to grow long; a test that wants to look at a read under way
// holds it back until it has (heldReadsEvent), and one that asks how often
// the file was read counts the reads started (startedReadsSemaphore).
#include "background_read.h"
#include "held_reads.h"

namespace fielddef::tool {

WaitThresholds waitThresholds() noexcept { return WaitThresholds{0, 0}; }

void readingThreadStarts() noexcept
{
    if (const HANDLE started = OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, testing::startedReadsSemaphore().c_str())) {
        ReleaseSemaphore(started, 1, nullptr);
        CloseHandle(started);
    }
    const HANDLE held = OpenEventW(SYNCHRONIZE, FALSE, testing::heldReadsEvent().c_str());
    if (!held)
        return;
    WaitForSingleObject(held, testing::heldReadsLimitMs);
    CloseHandle(held);
}

} // namespace fielddef::tool
