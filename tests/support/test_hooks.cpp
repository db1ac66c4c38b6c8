// Test probes exported by the instrumented driver only: the product DLL
// exports exactly the host's entry points.
#include "platform/memory.h"
#include "platform/user_interface.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>

namespace {
// No test may wait on a dialog: the instrumented driver records its message
// boxes from the moment it is loaded.
[[maybe_unused]] const bool recording = (fielddef::platform::recordUserInterface(), true);
} // namespace

extern "C" long WINAPI FieldDefTestOutstandingBlocks() { return fielddef::platform::outstandingBlocks(); }

extern "C" void WINAPI FieldDefTestFailAllocationsAfter(long successes)
{
    fielddef::platform::failAllocationsAfter(successes);
}

extern "C" long WINAPI FieldDefTestMessageBoxCount()
{
    return long(fielddef::platform::recordedMessageBoxes().size());
}

// Copies message box `index` into buffers of 512 characters each.
extern "C" BOOL WINAPI FieldDefTestMessageBox(long index, wchar_t* text, wchar_t* caption, std::uint32_t* style,
                                              BOOL* ownedByActiveWindow)
{
    const auto boxes = fielddef::platform::recordedMessageBoxes();
    if (index < 0 || std::size_t(index) >= boxes.size())
        return FALSE;
    const auto& box = boxes[std::size_t(index)];
    lstrcpynW(text, reinterpret_cast<const wchar_t*>(box.text.c_str()), 512);
    lstrcpynW(caption, reinterpret_cast<const wchar_t*>(box.caption.c_str()), 512);
    *style = box.style;
    *ownedByActiveWindow = box.owner == fielddef::platform::MessageBoxOwner::ActiveWindow;
    return TRUE;
}

extern "C" void* WINAPI FieldDefTestAllocateBlock(unsigned long size) { return fielddef::platform::allocateBlock(size); }
