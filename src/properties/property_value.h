#pragma once
// PropertyValue: the typed value of a property, with the kinds of payload
// it can carry (a single value, a range, a list, a field descriptor or a
// named value), each owned by the value.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "properties/boundary_record.h"
#include "values/field_type.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

// What `payload` points to. A record from the host may hold any number
// here; the operations refuse or skip what is not listed.
enum class ValueKind : std::int32_t {
    Empty = 0,           // nothing (null)
    Single = 1,          // one value of `valueType` in its memory form
    Range = 2,           // a ValueRange
    List = 3,            // a ValueList
    FieldDescriptor = 4, // a FieldInfo
    NamedValue = 5,      // a NamedValueRecord
};

struct PropertyValue {
    std::uint32_t size = sizeof(PropertyValue);
    ValueKind kind = ValueKind::Empty;
    FieldType valueType = FT_NONE;
    void* payload = nullptr; // owned, as `kind` says

    // Replaces the payload by a single value of `type`: a copy of `data`, or
    // `data` itself when `copy` is false (the value then owns it). Null data
    // leaves the value empty. DbStatusOutOfMemory (and an empty value) when
    // the copy cannot be allocated.
    DbStatus store(FieldType type, void* data, bool copy) noexcept;
    // Replaces the payload by a deep copy of `other` (null: empty value).
    // DbStatusFailed for a kind that is not listed, DbStatusOutOfMemory when
    // a copy cannot be allocated; the value is empty after either.
    DbStatus assign(const PropertyValue* other) noexcept;
    // Frees the payload by kind; `valueType` stays.
    void release() noexcept;
    // The text of a single value; empty for every other kind and for a
    // value that cannot be rendered.
    [[nodiscard]] WString toText() const;
};

// A new empty value of `type`, or null when memory runs out.
[[nodiscard]] Owned<PropertyValue> makePropertyValue(FieldType type) noexcept;
// A new value holding a deep copy of `source`, or an empty value of
// `emptyType` when `source` is null; null when memory runs out. A source
// whose kind cannot be copied gives an empty value.
[[nodiscard]] Owned<PropertyValue> duplicateValue(const PropertyValue* source, FieldType emptyType) noexcept;

struct ValueRange {
    std::uint32_t size = sizeof(ValueRange);
    PropertyValue* first = nullptr; // owned
    std::uint32_t firstWord = 0;
    PropertyValue* second = nullptr; // owned
    std::uint32_t secondWord = 0;

    void release() noexcept;
};

// A new range with copies of the bounds of `source` (a missing bound becomes
// an empty value of `boundType`) and its words; null when memory runs out.
[[nodiscard]] Owned<ValueRange> copyValueRange(const ValueRange& source, FieldType boundType) noexcept;

struct ValueList {
    std::uint32_t size = sizeof(ValueList);
    std::uint32_t count = 0;
    PropertyValue** entries = nullptr; // owned, with each non-null entry

    void release() noexcept;
};

// A new list of copies of the entries of `source` (a null entry stays
// null); null when memory runs out.
[[nodiscard]] Owned<ValueList> copyValueList(const ValueList& source) noexcept;

static_assert(std::is_standard_layout_v<PropertyValue>);
static_assert(!hostLayout || sizeof(PropertyValue) == 16);
static_assert(!hostLayout || offsetof(PropertyValue, kind) == 4);
static_assert(!hostLayout || offsetof(PropertyValue, valueType) == 8);
static_assert(!hostLayout || offsetof(PropertyValue, payload) == 12);

static_assert(std::is_standard_layout_v<ValueRange>);
static_assert(!hostLayout || sizeof(ValueRange) == 20);
static_assert(!hostLayout || offsetof(ValueRange, first) == 4);
static_assert(!hostLayout || offsetof(ValueRange, firstWord) == 8);
static_assert(!hostLayout || offsetof(ValueRange, second) == 12);
static_assert(!hostLayout || offsetof(ValueRange, secondWord) == 16);

static_assert(std::is_standard_layout_v<ValueList>);
static_assert(!hostLayout || sizeof(ValueList) == 12);
static_assert(!hostLayout || offsetof(ValueList, count) == 4);
static_assert(!hostLayout || offsetof(ValueList, entries) == 8);

} // namespace fielddef
