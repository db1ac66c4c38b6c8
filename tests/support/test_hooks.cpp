// Test probes exported by the instrumented driver only: the product DLL
// exports exactly the host's entry points.
#include "platform/memory.h"

#include <windows.h>

extern "C" long WINAPI FieldDefTestOutstandingBlocks() { return fielddef::platform::outstandingBlocks(); }

extern "C" void WINAPI FieldDefTestFailAllocationsAfter(long successes)
{
    fielddef::platform::failAllocationsAfter(successes);
}

extern "C" void* WINAPI FieldDefTestAllocateBlock(unsigned long size) { return fielddef::platform::allocateBlock(size); }
