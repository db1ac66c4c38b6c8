#pragma once
// NamedValueRecord: the payload of a value of kind NamedValue. The record
// is versioned by its size: a host may pass an older, shorter one, whose
// missing trailing words read as 0.
//
// Fields named after their offset are the host's; the driver only copies
// them.
#include "properties/boundary_record.h"
#include "values/field_type.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct PropertyValue;

struct NamedValueRecord {
    static constexpr int versionedWordCount = 6;

    std::uint32_t size = sizeof(NamedValueRecord);
    char16_t* firstText = nullptr; // owned
    char16_t* secondText = nullptr; // owned
    std::uint32_t word12 = 0;
    FieldType valueType = FT_NONE;
    std::uint32_t word20 = 0;
    std::uint32_t word24 = 0;
    std::uint32_t word28 = 0;
    std::uint16_t shortWord32 = 0;
    std::uint16_t shortWord34 = 0;
    std::uint16_t shortWord36 = 0;
    PropertyValue* nestedValue = nullptr; // owned
    // Present in a record only as far as its `size` reaches.
    std::uint16_t versionedWords[versionedWordCount] = {};

    // Frees the two texts and the nested value.
    void release() noexcept;
};

// A new record holding a copy of `source` (its own texts, a deep copy of its
// nested value, the versioned words its size covers), or the defaults when
// `source` is null; null when memory runs out.
[[nodiscard]] Owned<NamedValueRecord> copyNamedValueRecord(const NamedValueRecord* source) noexcept;

static_assert(std::is_standard_layout_v<NamedValueRecord>);
static_assert(!hostLayout || sizeof(NamedValueRecord) == 56);
static_assert(!hostLayout || offsetof(NamedValueRecord, firstText) == 4);
static_assert(!hostLayout || offsetof(NamedValueRecord, secondText) == 8);
static_assert(!hostLayout || offsetof(NamedValueRecord, word12) == 12);
static_assert(!hostLayout || offsetof(NamedValueRecord, valueType) == 16);
static_assert(!hostLayout || offsetof(NamedValueRecord, word20) == 20);
static_assert(!hostLayout || offsetof(NamedValueRecord, word24) == 24);
static_assert(!hostLayout || offsetof(NamedValueRecord, word28) == 28);
static_assert(!hostLayout || offsetof(NamedValueRecord, shortWord32) == 32);
static_assert(!hostLayout || offsetof(NamedValueRecord, shortWord34) == 34);
static_assert(!hostLayout || offsetof(NamedValueRecord, shortWord36) == 36);
static_assert(!hostLayout || offsetof(NamedValueRecord, nestedValue) == 40);
static_assert(!hostLayout || offsetof(NamedValueRecord, versionedWords) == 44);

} // namespace fielddef
