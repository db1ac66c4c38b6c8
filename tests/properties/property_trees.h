#pragma once
// Building property trees for tests the way the driver and the host fill
// them: every text and record in a block of the driver allocator.
#include "foundation/wstring.h"
#include "properties/property_collection.h"
#include "properties/property_info.h"
#include "properties/property_value.h"
#include "support/wstring_text.h"

#include <initializer_list>
#include <set>
#include <string>

namespace fielddef::testing {

// A property with copies of the texts and an empty value of no type.
[[nodiscard]] Owned<PropertyInfo> property(const char16_t* name, const char16_t* displayName = nullptr);
// A text property holding `value`.
[[nodiscard]] Owned<PropertyInfo> textProperty(const char16_t* name, const char16_t* value);
// `parent` with copies of `children` appended to its sub-properties.
[[nodiscard]] Owned<PropertyInfo> withSubs(Owned<PropertyInfo> parent,
                                           std::initializer_list<const PropertyInfo*> children);
[[nodiscard]] Owned<PropertyCollection> collectionOf(std::initializer_list<const PropertyInfo*> entries);
// A single value of `type` holding a copy of `data`.
[[nodiscard]] Owned<PropertyValue> singleValue(FieldType type, const void* data);

// Values of the compound kinds, every part in its own driver block.
[[nodiscard]] Owned<PropertyValue> rangeValue(std::uint32_t low, std::uint32_t high);
[[nodiscard]] Owned<PropertyValue> listValue(const char16_t* text, std::uint32_t number);
[[nodiscard]] Owned<PropertyValue> fieldValue(const char16_t* name);
[[nodiscard]] Owned<PropertyValue> namedValue(const char16_t* firstText, const char16_t* nestedText);

// A dialog-like tree that holds every kind of value at some depth.
[[nodiscard]] Owned<PropertyCollection> richCollection();

// The tree as text: names, types, kinds and value texts, nested entries in
// brackets. Equal descriptions mean equal trees for these tests.
[[nodiscard]] std::u16string describe(const PropertyCollection* collection);
[[nodiscard]] std::u16string describe(const PropertyValue* value);

// Every block reachable from the record, the record's own included.
[[nodiscard]] std::set<const void*> blocksOf(const PropertyCollection& collection);
[[nodiscard]] std::set<const void*> blocksOf(const PropertyValue& value);

// Null reads as "(null)", so that a message can tell it from the empty text.
[[nodiscard]] std::u16string asText(const char16_t* text);
// For failure messages: the ASCII part of a text.
[[nodiscard]] std::string narrow(const char16_t* text);

} // namespace fielddef::testing
