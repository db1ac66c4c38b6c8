#pragma once
// The small records of the rowset exports: how the host names a field to
// bind, the binding the driver hands back, and the bookmark.
#include "properties/boundary_record.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

enum class FieldRefKind : std::int32_t {
    ByPosition = 1,
    ByName = 2,
};

// Made by the host and only read; `size` is not read either. `kind` may
// hold any number, and only the two above are accepted.
struct FieldRef {
    std::uint32_t size;
    FieldRefKind kind;
    std::uint32_t position;    // ByPosition: 1-based
    const char16_t* fieldName; // ByName
};

// A 4-byte block of the driver allocator.
struct FieldBinding {
    std::uint32_t fieldIndex = 0; // 0-based
};

// A plain value that owns nothing; the rowset's one record has bookmark 0.
using Bookmark = std::int32_t;
inline constexpr Bookmark onlyBookmark = 0;

static_assert(std::is_standard_layout_v<FieldRef>);
static_assert(!hostLayout || sizeof(FieldRef) == 16);
static_assert(offsetof(FieldRef, kind) == 4);
static_assert(offsetof(FieldRef, position) == 8);
static_assert(!hostLayout || offsetof(FieldRef, fieldName) == 12);
static_assert(sizeof(FieldBinding) == 4);
static_assert(sizeof(Bookmark) == 4);

} // namespace fielddef
