#pragma once
// A recursive lock: a critical section on Windows.

namespace fielddef::platform {

class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void enter() noexcept;
    void leave() noexcept;

private:
    // Room for a CRITICAL_SECTION (24 bytes on 32-bit Windows) or a
    // recursive mutex; each implementation checks that it fits.
    alignas(8) unsigned char storage_[64];
};

// A lock held (Held) or left (!Held) for a scope, and back as it was at the
// scope's end, also when an exception leaves it.
template <bool Held>
class LockScope {
public:
    explicit LockScope(Lock& lock) noexcept : lock_(lock) { step(Held); }
    ~LockScope() { step(!Held); }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    void step(bool enter) noexcept { enter ? lock_.enter() : lock_.leave(); }

    Lock& lock_;
};

using LockGuard = LockScope<true>;
// Inside a LockGuard: leaves a lock the thread holds once for the scope.
using LockReleased = LockScope<false>;

} // namespace fielddef::platform
