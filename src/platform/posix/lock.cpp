/*
 * Builds a recursive mutex inside the Lock's own bytes, so a thread holding it may enter again and
 * must leave as often.
 */
#include "platform/lock.h"

#include <mutex>
#include <new>

namespace fielddef::platform {

static_assert(sizeof(std::recursive_mutex) <= 64 && alignof(std::recursive_mutex) <= 8);

static std::recursive_mutex& mutexIn(unsigned char* storage)
{
    return *std::launder(reinterpret_cast<std::recursive_mutex*>(storage));
}

Lock::Lock() { new (storage_) std::recursive_mutex; }
// Placement new gets no automatic destruction.
Lock::~Lock() { mutexIn(storage_).~recursive_mutex(); }
void Lock::enter() noexcept { mutexIn(storage_).lock(); }
void Lock::leave() noexcept { mutexIn(storage_).unlock(); }

} // namespace fielddef::platform
