#pragma once
// What the instrumented driver's probes hand to the test program: shared by
// both sides of the DLL boundary.
#include <cstdint>

namespace fielddef::testing {

// One recorded message box or debugger line. The texts point into the
// driver's copy of the record and stay valid until the record is next
// taken or reset.
struct RecordedCallView {
    std::int32_t kind; // platform::UserInterfaceCall::Kind
    void* owner;
    const char16_t* text;
    const char16_t* caption;
    std::uint32_t style;
};

} // namespace fielddef::testing
