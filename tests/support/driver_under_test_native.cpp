/*
 * Lets the tests call the driver's entry points in a build where they are part of the test program
 * itself. A call looks its name up among the program's own symbols and goes through a function
 * type with as many word arguments as were given. The other methods hand over to the platform
 * layer in the same program, so its counts, failure plans and records belong to the process and
 * not to one object.
 */
#include "support/driver_under_test.h"

#include "platform/bstr.h"
#include "platform/memory.h"
#include "platform/module.h"

#include <dlfcn.h>

namespace fielddef::testing {

namespace {
// The program itself stands for the loaded driver.
void* const selfModule = dlopen(nullptr, RTLD_NOW);
} // namespace

// Every object shares the one handle, so the destructor has nothing to close. An object built
// during static initialization in another source file could come before selfModule is set and
// would then report itself as not loaded.
DriverUnderTest::DriverUnderTest() : module_(selfModule) {}
DriverUnderTest::~DriverUnderTest() = default;

// Finds only names in the dynamic symbol table, so the program has to be linked with its symbols
// exported.
void* DriverUnderTest::entryPoint(const char* name) { return dlsym(module_, name); }

std::uint32_t DriverUnderTest::callWords(const char* name, const std::uintptr_t* w, std::size_t count)
{
    void* function = entryPoint(name);
    if (!function) {
        // Marks the test as failed without stopping it, so a value still has to be returned.
        ADD_FAILURE() << "no entry point " << name;
        return 0xdeadbeef;
    }
    // Every argument is an integer or pointer, so each travels in one
    // integer register whatever its declared type.
    using W = std::uintptr_t;
    // The number of arguments is part of a function's type, so each count needs a case of its own.
    // The signed result keeps its bits on the way out: -1 arrives as 0xFFFFFFFF.
    switch (count) {
    case 0: return reinterpret_cast<std::int32_t (*)()>(function)();
    case 1: return reinterpret_cast<std::int32_t (*)(W)>(function)(w[0]);
    case 2: return reinterpret_cast<std::int32_t (*)(W, W)>(function)(w[0], w[1]);
    case 3: return reinterpret_cast<std::int32_t (*)(W, W, W)>(function)(w[0], w[1], w[2]);
    case 4: return reinterpret_cast<std::int32_t (*)(W, W, W, W)>(function)(w[0], w[1], w[2], w[3]);
    case 5: return reinterpret_cast<std::int32_t (*)(W, W, W, W, W)>(function)(w[0], w[1], w[2], w[3], w[4]);
    case 6: return reinterpret_cast<std::int32_t (*)(W, W, W, W, W, W)>(function)(w[0], w[1], w[2], w[3], w[4], w[5]);
    case 7:
        return reinterpret_cast<std::int32_t (*)(W, W, W, W, W, W, W)>(function)(w[0], w[1], w[2], w[3], w[4], w[5],
                                                                                  w[6]);
    case 8:
        return reinterpret_cast<std::int32_t (*)(W, W, W, W, W, W, W, W)>(function)(w[0], w[1], w[2], w[3], w[4],
                                                                                     w[5], w[6], w[7]);
    case 9:
        return reinterpret_cast<std::int32_t (*)(W, W, W, W, W, W, W, W, W)>(function)(w[0], w[1], w[2], w[3], w[4],
                                                                                        w[5], w[6], w[7], w[8]);
    // Reached with ten arguments or more; an entry point that takes them needs a new case above.
    default: ADD_FAILURE() << "no entry point takes " << count << " arguments"; return 0xdeadbeef;
    }
}

long DriverUnderTest::outstandingBlocks() { return platform::outstandingBlocks(); }

void DriverUnderTest::failAllocationsAfter(long successes) { platform::failAllocationsAfter(successes); }

void DriverUnderTest::planCallFailure(platform::FallibleCall call, long successes, platform::FailureSpan span)
{
    platform::planCallFailure(call, successes, span);
}

long DriverUnderTest::callsMade(platform::FallibleCall call) { return long(platform::callsMade(call)); }

void DriverUnderTest::clearPlannedFailures() { platform::clearPlannedFailures(); }

void* DriverUnderTest::allocateBlock(std::size_t size) { return platform::allocateBlock(size); }

long DriverUnderTest::liveBstrs() { return platform::liveBstrs(); }

void DriverUnderTest::freeBstr(char16_t* bstr) { platform::freeBstr(bstr); }


std::vector<platform::UserInterfaceCall> DriverUnderTest::userInterfaceCalls()
{
    // One record for the whole process: calls made through another DriverUnderTest object appear
    // here too.
    return platform::recordedUserInterface();
}

void DriverUnderTest::resetUserInterfaceRecord() { platform::recordUserInterface(true); }

} // namespace fielddef::testing
