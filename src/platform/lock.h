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

class LockGuard {
public:
    explicit LockGuard(Lock& lock) noexcept : lock_(lock) { lock_.enter(); }
    ~LockGuard() { lock_.leave(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    Lock& lock_;
};

} // namespace fielddef::platform
