/*
 * Loads the driver DLL for the tests and calls its exports by name. Entry points that take plain
 * argument words go through callWords, whose assembly thunk measures what the callee left on the
 * stack; the probe exports are cast to typed WINAPI pointers and called directly. Lookups go
 * through entryPoint, which yields null when the module or the name is missing; the callers then
 * record a test failure and skip the call instead of jumping through null. The module handle is
 * the state they share, held from constructor to destructor.
 */
#include "support/driver_under_test.h"

#include "support/test_probes.h"

#include <windows.h>

// callCounted(function, words, count, &stackDelta): pushes `count` words right
// to left, calls, and reports how far the stack pointer ended up from where
// it was before the pushes: 0 when the callee removed exactly its arguments.
extern "C" std::uint32_t __cdecl callCounted(void* function, const std::uint32_t* words, std::uint32_t count,
                                             std::int32_t* stackDelta);
// Words are pushed from the last to the first, so for count 2 words[1] goes first and words[0]
// ends on top, where the callee expects its first argument. EDI keeps the stack pointer from
// before the pushes, and the callee has to preserve it. A callee that pops its 8 bytes gives a
// delta of 0, one that leaves them gives -8. ESP is then restored from EDI, so the saved registers
// pop correctly in either case.
asm(R"(
    .text
    .globl _callCounted
_callCounted:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    movl %esp, %edi
1:  testl %ecx, %ecx
    jz 2f
    pushl -4(%esi,%ecx,4)
    decl %ecx
    jmp 1b
2:  call *8(%ebp)
    movl %esp, %ecx
    subl %edi, %ecx
    movl 20(%ebp), %edx
    movl %ecx, (%edx)
    movl %edi, %esp
    popl %edi
    popl %esi
    popl %ebp
    ret
)");

namespace fielddef::testing {

DriverUnderTest::DriverUnderTest() : DriverUnderTest(u"fielddef.dll") {}

DriverUnderTest::DriverUnderTest(const char16_t* path) : module_(LoadLibraryW(reinterpret_cast<const wchar_t*>(path)))
{
    // A constructor cannot use gtest's ASSERT macros, so a failed load is only recorded; module_
    // stays null and later lookups return null.
    EXPECT_NE(module_, nullptr) << "the driver did not load, error " << GetLastError();
}

DriverUnderTest::~DriverUnderTest()
{
    if (module_)
        FreeLibrary(static_cast<HMODULE>(module_));
}

void* DriverUnderTest::entryPoint(const char* name)
{
    return module_ ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name)) : nullptr;
}

std::uint32_t DriverUnderTest::callWords(const char* name, const std::uintptr_t* words, std::size_t count)
{
    void* function = entryPoint(name);
    if (!function) {
        ADD_FAILURE() << "no entry point " << name;
        return 0xdeadbeef;
    }
    // Starts at a value other than 0, so the check below fails unless the thunk has stored a
    // measured delta.
    std::int32_t stackDelta = 0x55555555;
    // The cast takes each uintptr_t as one 32-bit stack word, which holds only where pointers are
    // 32 bits wide.
    const std::uint32_t result = callCounted(function, reinterpret_cast<const std::uint32_t*>(words),
                                             std::uint32_t(count), &stackDelta);
    // IsThreadSafe is the one C-convention entry point; it takes nothing.
    EXPECT_EQ(stackDelta, 0) << name << " did not remove exactly " << 4 * count << " argument bytes";
    return result;
}

namespace {

// The answer of a probe that takes nothing and counts something; -1 when
// the driver has no such probe.
long countOf(void* probe)
{
    EXPECT_NE(probe, nullptr) << "the driver under test is not the instrumented build";
    return probe ? reinterpret_cast<long(WINAPI*)()>(probe)() : -1;
}

} // namespace

long DriverUnderTest::outstandingBlocks() { return countOf(entryPoint("FieldDefTestOutstandingBlocks")); }

void DriverUnderTest::failAllocationsAfter(long successes)
{
    auto plan = reinterpret_cast<void(WINAPI*)(long)>(entryPoint("FieldDefTestFailAllocationsAfter"));
    EXPECT_NE(plan, nullptr) << "the driver under test is not the instrumented build";
    if (plan)
        plan(successes);
}

void DriverUnderTest::planCallFailure(platform::FallibleCall call, long successes, platform::FailureSpan span)
{
    // The enums cross the DLL boundary as int. The pointer type must match the export, since a
    // WINAPI callee pops its own arguments.
    auto plan = reinterpret_cast<void(WINAPI*)(int, long, int)>(entryPoint("FieldDefTestPlanCallFailure"));
    EXPECT_NE(plan, nullptr) << "the driver under test is not the instrumented build";
    if (plan)
        plan(int(call), successes, int(span));
}

long DriverUnderTest::callsMade(platform::FallibleCall call)
{
    auto count = reinterpret_cast<long(WINAPI*)(int)>(entryPoint("FieldDefTestCallsMade"));
    EXPECT_NE(count, nullptr) << "the driver under test is not the instrumented build";
    return count ? count(int(call)) : -1;
}

void DriverUnderTest::clearPlannedFailures()
{
    auto clear = reinterpret_cast<void(WINAPI*)()>(entryPoint("FieldDefTestClearPlannedFailures"));
    EXPECT_NE(clear, nullptr) << "the driver under test is not the instrumented build";
    if (clear)
        clear();
}

void* DriverUnderTest::allocateBlock(std::size_t size)
{
    auto allocate = reinterpret_cast<void*(WINAPI*)(unsigned long)>(entryPoint("FieldDefTestAllocateBlock"));
    EXPECT_NE(allocate, nullptr) << "the driver under test is not the instrumented build";
    return allocate ? allocate(static_cast<unsigned long>(size)) : nullptr;
}

long DriverUnderTest::liveBstrs() { return countOf(entryPoint("FieldDefTestLiveBstrs")); }

void DriverUnderTest::freeBstr(char16_t* bstr)
{
    auto free = reinterpret_cast<void(WINAPI*)(char16_t*)>(entryPoint("FieldDefTestFreeBstr"));
    EXPECT_NE(free, nullptr) << "the driver under test is not the instrumented build";
    if (free)
        free(bstr);
}


std::vector<platform::UserInterfaceCall> DriverUnderTest::userInterfaceCalls()
{
    auto take = reinterpret_cast<long(WINAPI*)()>(entryPoint("FieldDefTestTakeUserInterfaceRecord"));
    auto read = reinterpret_cast<BOOL(WINAPI*)(long, RecordedCallView*)>(entryPoint("FieldDefTestRecordedCall"));
    EXPECT_TRUE(take && read) << "the driver under test is not the instrumented build";
    std::vector<platform::UserInterfaceCall> calls;
    // take runs before any read, and only if both exports exist; its result bounds the indexes
    // given to read.
    const long count = take && read ? take() : 0;
    for (long i = 0; i < count; ++i) {
        RecordedCallView view{};
        // An index that read refuses is skipped, so the result can hold fewer entries than count.
        if (read(i, &view))
            calls.push_back({platform::UserInterfaceCall::Kind(view.kind), view.owner, view.text, view.caption,
                             view.style});
    }
    return calls;
}

void DriverUnderTest::resetUserInterfaceRecord()
{
    auto reset = reinterpret_cast<void(WINAPI*)()>(entryPoint("FieldDefTestResetUserInterfaceRecord"));
    EXPECT_NE(reset, nullptr) << "the driver under test is not the instrumented build";
    if (reset)
        reset();
}

} // namespace fielddef::testing
