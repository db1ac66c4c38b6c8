#pragma once
// PropertyInfo: one property of a collection. Beyond its texts and value it
// may hold a nested collection, whose entries with reserved "PropInfo_"
// names tell the host how to present it.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "properties/boundary_record.h"
#include "values/field_type.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct PropertyCollection;
struct PropertyValue;

struct PropertyInfo {
    std::uint32_t size = sizeof(PropertyInfo);
    char16_t* name = nullptr;        // owned; the key the property is found by
    char16_t* displayName = nullptr; // owned; the label, also accepted as a key
    char16_t* description = nullptr; // owned
    FieldType valueType = FT_NONE;
    PropertyValue* value = nullptr; // owned; every property the driver makes has one
    std::uint32_t reservedWord = 0;
    PropertyCollection* subProperties = nullptr; // owned

    // Appends a copy of `property` to the nested collection, making that
    // collection first when there is none; a null property adds nothing.
    // DbStatusOutOfMemory, with the property unchanged, when memory runs out.
    DbStatus addSubProperty(const PropertyInfo* property) noexcept;
    // Stores a copy of the value at `data`, taken to be of `valueType`.
    // DbStatusOutOfMemory when it cannot be copied.
    DbStatus setValue(const void* data) noexcept;
    // setValue for a text property; DbStatusFailed, with the value
    // unchanged, for a property of any other type.
    DbStatus setText(const char16_t* text) noexcept;
    // The value as text; empty when there is none.
    [[nodiscard]] WString valueText() const;
    // Frees the texts, the value and the nested collection.
    void release() noexcept;
};

// A new property with no texts, no type, an empty value and nothing
// nested; null when memory runs out.
[[nodiscard]] Owned<PropertyInfo> makePropertyInfo() noexcept;

// How a deep copy treats a source value that holds nothing.
enum class EmptyValueCopy {
    Assign, // copied like any value: its type and kind carry over
    Skip,   // not copied: the copy keeps an empty value of no type
};

// A deep copy of `source` (texts, value, nested collection); null when
// memory runs out.
[[nodiscard]] Owned<PropertyInfo> copyPropertyInfo(const PropertyInfo& source, EmptyValueCopy emptyValue) noexcept;

static_assert(std::is_standard_layout_v<PropertyInfo>);
static_assert(!hostLayout || sizeof(PropertyInfo) == 32);
static_assert(!hostLayout || offsetof(PropertyInfo, name) == 4);
static_assert(!hostLayout || offsetof(PropertyInfo, displayName) == 8);
static_assert(!hostLayout || offsetof(PropertyInfo, description) == 12);
static_assert(!hostLayout || offsetof(PropertyInfo, valueType) == 16);
static_assert(!hostLayout || offsetof(PropertyInfo, value) == 20);
static_assert(!hostLayout || offsetof(PropertyInfo, reservedWord) == 24);
static_assert(!hostLayout || offsetof(PropertyInfo, subProperties) == 28);

} // namespace fielddef
