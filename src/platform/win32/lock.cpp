/*
 * Builds the lock on a critical section, so the thread that holds it may enter again if it leaves
 * as often.
 */
#include "platform/lock.h"

#include <windows.h>

namespace fielddef::platform {

// The section is set up in place inside storage_, which must therefore be large and aligned
// enough.
static_assert(sizeof(CRITICAL_SECTION) <= sizeof(Lock) && alignof(CRITICAL_SECTION) <= 8);

static CRITICAL_SECTION* section(unsigned char* storage)
{
    return reinterpret_cast<CRITICAL_SECTION*>(storage);
}

Lock::Lock() { InitializeCriticalSection(section(storage_)); }
Lock::~Lock() { DeleteCriticalSection(section(storage_)); }
void Lock::enter() noexcept { EnterCriticalSection(section(storage_)); }
void Lock::leave() noexcept { LeaveCriticalSection(section(storage_)); }

} // namespace fielddef::platform
