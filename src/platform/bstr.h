#pragma once
// OLE Automation strings and the VARIANT slots the driver fills.
#include <cstdint>

namespace fielddef::platform {

// SysAllocString: a BSTR the host owns and frees with SysFreeString; null
// when memory runs out.
[[nodiscard]] char16_t* allocateBstr(const char16_t* text) noexcept;
// SysFreeString, for tests and the stand-in.
void freeBstr(char16_t* bstr) noexcept;

#if FIELDDEF_INSTRUMENTED
// Test probe: BSTRs allocateBstr made that freeBstr has not freed yet.
[[nodiscard]] long liveBstrs() noexcept;
#endif

inline constexpr std::uint16_t variantEmpty = 0; // VT_EMPTY
inline constexpr std::uint16_t variantBstr = 8;  // VT_BSTR

// The part of a VARIANT the driver writes: the type word at offset 0 and,
// for VT_BSTR, the string at offset 8.
struct VariantSlots {
    std::uint16_t type;
    std::uint16_t reserved[3];
    char16_t* bstr;
};
static_assert(sizeof(void*) != 4 || sizeof(VariantSlots) == 12, "the string sits at offset 8 of a VARIANT");

} // namespace fielddef::platform
