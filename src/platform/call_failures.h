#pragma once
// Test seam: the calls of the platform layer that can fail on their own are
// counted, kind by kind, and a test can make the n-th one fail (only it, or
// it and every later one), so that each failure the driver can meet is met
// in turn. Nothing fails unless a test plans it.
//
// Only the instrumented build of the platform library carries the seam
// (FIELDDEF_INSTRUMENTED is 1: test programs and the instrumented driver,
// cmake/instrumented_library.cmake). In every module that ships, no call is
// planned to fail: the test is a constant false, and the branch behind it is
// gone before the optimiser starts. A library that calls it must be made in
// both builds as the platform library is, or its seam is compiled out.
#include <cstdint>
#include <span>

#ifndef FIELDDEF_INSTRUMENTED
#error "FIELDDEF_INSTRUMENTED is set by the build of the library that includes this"
#endif

namespace fielddef::platform {

enum class FallibleCall : int {
    Allocation,     // a block of the driver allocator, or a BSTR
    FileOpen,       // opening a definition file for reading
    FileRead,       // reading the next stretch of it (4 KB, what the stream buffers)
    ModuleLoad,     // loading a resource module or the definition tool
    StringResource, // finding a string-table block in a module
    RegistryRead,   // opening a registry key or querying one of its values
    FileWrite,      // writing the bytes of a file the definition tool saves
};
inline constexpr int fallibleCallKinds = 7;

#if FIELDDEF_INSTRUMENTED

enum class FailureSpan : int {
    ThatCallOnly,
    ThatCallAndLater,
};

// Counts the call and answers whether the plan makes it fail; called just
// before the call it stands for.
[[nodiscard]] bool callPlannedToFail(FallibleCall call) noexcept;

// Test probes.
// Calls of the kind counted since the driver was loaded.
[[nodiscard]] std::int64_t callsMade(FallibleCall call) noexcept;
// The next `successes` calls of the kind succeed and the one after them
// fails (with ThatCallAndLater, every later one too). A negative count
// means none fails.
void planCallFailure(FallibleCall call, long successes, FailureSpan span) noexcept;
// No call of any kind fails.
void clearPlannedFailures() noexcept;

// What a string-table lookup planned to fail answers: nothing, unless a
// test handed in a damaged block to answer instead (which must outlive the
// lookups). An empty block, or clearPlannedFailures, makes it nothing again.
void planDamagedStringBlock(std::span<const std::uint16_t> block) noexcept;
[[nodiscard]] std::span<const std::uint16_t> failedStringBlock() noexcept;

#else

[[nodiscard]] consteval bool callPlannedToFail(FallibleCall) noexcept { return false; }
[[nodiscard]] consteval std::span<const std::uint16_t> failedStringBlock() noexcept { return {}; }

#endif

} // namespace fielddef::platform
