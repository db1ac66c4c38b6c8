/*
 * Keeps user interface calls in one list, in order of arrival, while an atomic flag is on. The
 * flag and the clearing change together under the lock, and a reader receives a copy, so later
 * calls do not alter what it holds.
 */
#include "platform/lock.h"
#include "platform/user_interface.h"

#include <atomic>
#include <exception>

namespace fielddef::platform {
namespace {

struct Recording {
    Lock lock;
    std::atomic<bool> on = false;
    std::vector<UserInterfaceCall> calls;
};

Recording& recording()
{
    static Recording instance;
    return instance;
}

} // namespace

void recordUserInterface(bool on) noexcept
{
    Recording& state = recording();
    LockGuard guard(state.lock);
    state.calls.clear();
    state.on = on;
}

std::vector<UserInterfaceCall> recordedUserInterface()
{
    Recording& state = recording();
    LockGuard guard(state.lock);
    return state.calls;
}

bool recordUserInterfaceCall(UserInterfaceCall::Kind kind, WindowHandle owner, const char16_t* text,
                             const char16_t* caption, std::uint32_t style) noexcept
{
    Recording& state = recording();
    // Tested before locking, so a call made with recording off never waits for the lock.
    if (!state.on)
        return false;
    LockGuard guard(state.lock);
    try {
        state.calls.push_back({kind, owner, text ? text : u"", caption ? caption : u"", style});
    } catch (const std::exception&) {
        // Out of memory: the call is lost from the record, never shown.
    }
    return true;
}

} // namespace fielddef::platform
