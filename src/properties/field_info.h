#pragma once
// FieldInfo: the host's descriptor of one field. Handed over in field lists
// and carried as a property value of kind FieldDescriptor.
//
// Fields named after their offset are the host's; the driver sets their
// defaults, copies them and releases what they own, nothing more.
#include "properties/boundary_record.h"
#include "values/field_type.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct FieldInfo {
    std::uint32_t size = sizeof(FieldInfo);
    std::uint32_t word4 = 0;
    std::uint32_t word8 = 1;
    char16_t* name = nullptr; // owned
    char16_t* text16 = nullptr; // owned
    std::uint32_t word20 = 0;
    char16_t* text24 = nullptr; // owned
    FieldType type = FT_NONE;
    std::int32_t length = 0; // bytes: 2 x n + 2 for a string of n characters, else 0
    std::uint32_t word36 = 0;
    std::uint32_t word40 = 0;

    // Frees the three texts.
    void release() noexcept;
};

// A new FieldInfo holding a copy of `source` (its own texts), or the
// defaults when `source` is null; null when memory runs out.
[[nodiscard]] Owned<FieldInfo> copyFieldInfo(const FieldInfo* source) noexcept;

static_assert(std::is_standard_layout_v<FieldInfo>);
static_assert(!hostLayout || sizeof(FieldInfo) == 44);
static_assert(!hostLayout || offsetof(FieldInfo, word4) == 4);
static_assert(!hostLayout || offsetof(FieldInfo, word8) == 8);
static_assert(!hostLayout || offsetof(FieldInfo, name) == 12);
static_assert(!hostLayout || offsetof(FieldInfo, text16) == 16);
static_assert(!hostLayout || offsetof(FieldInfo, word20) == 20);
static_assert(!hostLayout || offsetof(FieldInfo, text24) == 24);
static_assert(!hostLayout || offsetof(FieldInfo, type) == 28);
static_assert(!hostLayout || offsetof(FieldInfo, length) == 32);
static_assert(!hostLayout || offsetof(FieldInfo, word36) == 36);
static_assert(!hostLayout || offsetof(FieldInfo, word40) == 40);

} // namespace fielddef
