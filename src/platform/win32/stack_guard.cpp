// The stack canary of every module that holds code (-fstack-protector-strong).
//
// The toolchain's canary runtime, libssp, seeds its guard by asking the
// system's cryptographic provider for random bytes from a constructor, that
// is while a DLL is being loaded: that loads the provider's own DLLs under
// the loader lock, which code run from a DLL's entry point must never do (a
// host that loads the driver on one thread while another waits for the lock
// can deadlock). Defining the guard and its failure here keeps libssp's
// object out of the link, and the guard is seeded the way Microsoft's
// compilers seed their security cookie: from values that differ from
// process to process, thread to thread and moment to moment, with no call
// that loads anything.
#include <windows.h>

#include <cstdint>

extern "C" {
// The value until the seed below replaces it, before any code of the module
// beyond the runtime's start-up runs; neither that start-up nor the C++
// runtime is built with canaries, so no frame that checks one is alive when
// the value changes.
std::uintptr_t __stack_chk_guard = 0xBB40E64E;
[[noreturn]] void __stack_chk_fail();
[[noreturn]] void __chk_fail();
}

namespace {

// STATUS_STACK_BUFFER_OVERRUN: what Windows reports for an overwritten canary.
constexpr UINT stackBufferOverrun = 0xC0000409;

[[noreturn]] void endTheProcess() noexcept
{
    // Nothing of the process can be trusted after its stack was overwritten:
    // no handler, no unwinding, no message.
    TerminateProcess(GetCurrentProcess(), stackBufferOverrun);
    __builtin_trap();
}

__attribute__((constructor(101), no_stack_protector)) void seedStackGuard()
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    std::uintptr_t seed = now.dwLowDateTime ^ now.dwHighDateTime;
    seed ^= GetCurrentProcessId();
    seed ^= GetCurrentThreadId();
    seed ^= GetTickCount();
    seed ^= std::uintptr_t(counter.LowPart) ^ std::uintptr_t(counter.HighPart);
    seed ^= reinterpret_cast<std::uintptr_t>(&seed); // where the stack lies, moved by ASLR
    if (seed == 0 || seed == __stack_chk_guard)
        seed = ~__stack_chk_guard;
    __stack_chk_guard = seed;
}

} // namespace

extern "C" void __stack_chk_fail() { endTheProcess(); }
// The checked buffer calls of _FORTIFY_SOURCE report an overflow here.
extern "C" void __chk_fail() { endTheProcess(); }
