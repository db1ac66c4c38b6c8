#pragma once
// The system's BSTR calls behind platform/bstr.h, which counts what they
// make and never passes them a null text. Only the platform layer includes
// this.

namespace fielddef::platform {

[[nodiscard]] char16_t* systemAllocateBstr(const char16_t* text) noexcept;
void systemFreeBstr(char16_t* bstr) noexcept;

} // namespace fielddef::platform
