#pragma once
// The tests' leak accounting: what the platform layer handed out and has not
// taken back yet, kind by kind (the probes are outstandingBlocks in
// platform/memory.h and liveBstrs in platform/bstr.h). Only the instrumented
// build counts (see platform/call_failures.h): nothing in a module that
// ships reads a count, and every allocating thread would meet on it.

#ifndef FIELDDEF_INSTRUMENTED
#error "FIELDDEF_INSTRUMENTED is set by the build of the library that includes this"
#endif

namespace fielddef::platform {

enum class LiveObject : int {
    DriverBlock, // a block of the driver allocator
    Bstr,        // a BSTR made by allocateBstr
};

#if FIELDDEF_INSTRUMENTED
void countMade(LiveObject object) noexcept;
void countTaken(LiveObject object) noexcept;
#else
inline void countMade(LiveObject) noexcept {}
inline void countTaken(LiveObject) noexcept {}
#endif

} // namespace fielddef::platform
