#pragma once
// The driver as the host sees it: entry points found by name and called with
// their exact argument count.
//
// Under Windows the driver is the instrumented fielddef.dll beside the test
// program, loaded with LoadLibraryW; each call goes through a thunk that
// pushes the arguments and checks that the entry point removed exactly
// 4 bytes per argument. In the native build the entry points are this
// program's own symbols, so the same tests run under the sanitizers.
#include "platform/call_failures.h"
#include "platform/user_interface.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fielddef::testing {

class DriverUnderTest {
public:
    DriverUnderTest();
    // Windows only: the driver loaded from `path` instead of beside the program.
    explicit DriverUnderTest(const char16_t* path);
    ~DriverUnderTest();
    DriverUnderTest(const DriverUnderTest&) = delete;
    DriverUnderTest& operator=(const DriverUnderTest&) = delete;

    [[nodiscard]] bool loaded() const noexcept { return module_ != nullptr; }

    // Calls the entry point `name` with the given 4-byte arguments.
    template <typename... Args>
    std::uint32_t call(const char* name, Args... args)
    {
        const std::array<std::uintptr_t, sizeof...(Args)> words{toWord(args)...};
        ++entryPointCalls_;
        return callWords(name, words.data(), words.size());
    }
    // Entry point calls made through this object, from any thread.
    [[nodiscard]] long entryPointCalls() const noexcept { return entryPointCalls_.load(); }

    // Driver blocks allocated and not yet freed, inside the driver.
    [[nodiscard]] long outstandingBlocks();
    // The next `successes` driver allocations succeed, the ones after fail.
    void failAllocationsAfter(long successes);
    // The failure plans of the driver's platform layer, as in
    // platform/call_failures.h, and its count of calls of each kind.
    void planCallFailure(platform::FallibleCall call, long successes, platform::FailureSpan span);
    [[nodiscard]] long callsMade(platform::FallibleCall call);
    void clearPlannedFailures();
    // A block of the driver allocator, as the driver would hand one over.
    [[nodiscard]] void* allocateBlock(std::size_t size);
    // BSTRs the driver made and nobody has freed yet; tests free the ones
    // they receive through freeBstr so that the driver sees it.
    [[nodiscard]] long liveBstrs();
    void freeBstr(char16_t* bstr);
    // The driver's message boxes and debugger lines are recorded, never
    // shown: those since the driver was loaded or the record was reset.
    [[nodiscard]] std::vector<platform::UserInterfaceCall> userInterfaceCalls();
    void resetUserInterfaceRecord();

private:
    template <typename T>
    static std::uintptr_t toWord(T value)
    {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return reinterpret_cast<std::uintptr_t>(value);
        else
            return static_cast<std::uintptr_t>(value);
    }

    std::uint32_t callWords(const char* name, const std::uintptr_t* words, std::size_t count);
    void* entryPoint(const char* name);

    void* module_ = nullptr;
    std::atomic<long> entryPointCalls_ = 0;
};

} // namespace fielddef::testing
