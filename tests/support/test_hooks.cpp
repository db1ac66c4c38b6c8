// Test probes exported by the instrumented driver only: the product DLL
// exports exactly the host's entry points.
#include "platform/bstr.h"
#include "platform/call_failures.h"
#include "platform/memory.h"
#include "platform/user_interface.h"
#include "support/test_probes.h"

#include <windows.h>

#include <vector>

namespace {

// No test may ever wait on a real message box: the instrumented driver
// records from the moment it is loaded.
[[maybe_unused]] const bool recordingFromTheStart = (fielddef::platform::recordUserInterface(true), true);

// The record as last taken; the views handed out point into it.
std::vector<fielddef::platform::UserInterfaceCall> takenRecord;

} // namespace

extern "C" long WINAPI FieldDefTestOutstandingBlocks() { return fielddef::platform::outstandingBlocks(); }

extern "C" void WINAPI FieldDefTestFailAllocationsAfter(long successes)
{
    fielddef::platform::failAllocationsAfter(successes);
}

extern "C" void WINAPI FieldDefTestPlanCallFailure(int call, long successes, int span)
{
    fielddef::platform::planCallFailure(fielddef::platform::FallibleCall(call), successes,
                                        fielddef::platform::FailureSpan(span));
}

extern "C" long WINAPI FieldDefTestCallsMade(int call)
{
    return long(fielddef::platform::callsMade(fielddef::platform::FallibleCall(call)));
}

extern "C" void WINAPI FieldDefTestClearPlannedFailures() { fielddef::platform::clearPlannedFailures(); }

extern "C" void WINAPI FieldDefTestResetUserInterfaceRecord() { fielddef::platform::recordUserInterface(true); }

// Takes a copy of the record and answers how many calls it holds.
extern "C" long WINAPI FieldDefTestTakeUserInterfaceRecord()
{
    takenRecord = fielddef::platform::recordedUserInterface();
    return long(takenRecord.size());
}

extern "C" BOOL WINAPI FieldDefTestRecordedCall(long index, fielddef::testing::RecordedCallView* view)
{
    if (index < 0 || std::size_t(index) >= takenRecord.size() || !view)
        return FALSE;
    const fielddef::platform::UserInterfaceCall& call = takenRecord[std::size_t(index)];
    *view = {std::int32_t(call.kind), call.owner, call.text.c_str(), call.caption.c_str(), call.style};
    return TRUE;
}

extern "C" void* WINAPI FieldDefTestAllocateBlock(unsigned long size) { return fielddef::platform::allocateBlock(size); }

// The host frees column values with SysFreeString; tests free them here
// instead, so that the driver's count of live BSTRs sees it.
extern "C" void WINAPI FieldDefTestFreeBstr(char16_t* bstr) { fielddef::platform::freeBstr(bstr); }

extern "C" long WINAPI FieldDefTestLiveBstrs() { return fielddef::platform::liveBstrs(); }
