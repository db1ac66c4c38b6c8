#pragma once
// The driver allocator. Every block the driver hands to the host, and every
// record it owns, comes from here and goes back here, so that a test can
// count what is outstanding and make an allocation fail on purpose (in the
// instrumented build: see platform/call_failures.h).
#include <cstddef>

namespace fielddef::platform {

// A block of at least one byte, or null when memory runs out (or when a
// test has asked for this allocation to fail).
[[nodiscard]] void* allocateBlock(std::size_t size) noexcept;
// Same as allocateBlock, with the block zero-filled.
[[nodiscard]] void* allocateZeroedBlock(std::size_t size) noexcept;
// Null is allowed.
void freeBlock(void* block) noexcept;

// A private copy of a NUL-terminated UTF-16 text in a block of exactly
// 2 x length + 2 bytes, as every text handed to the host is; null for a
// null text or when memory runs out.
[[nodiscard]] char16_t* allocateTextCopy(const char16_t* text) noexcept;
// The same for the first `length` units of `text`, NUL added.
[[nodiscard]] char16_t* allocateTextCopy(const char16_t* text, std::size_t length) noexcept;

#if FIELDDEF_INSTRUMENTED
// Test probes of the instrumented build (the finer plans, and the count of
// allocations made, are in platform/call_failures.h).
[[nodiscard]] long outstandingBlocks() noexcept;
// The next `successes` allocations succeed, every one after them fails,
// until clearAllocationFailure. A negative count means never fail.
void failAllocationsAfter(long successes) noexcept;
void clearAllocationFailure() noexcept;
#endif

} // namespace fielddef::platform
