#pragma once
// PropertyCollection: the counted array of properties in which connection
// settings and the connection dialog pass between host and driver.
//
// Entries keep the order they were added in; names need not be unique and
// every lookup gives the first match. Names compare by the locale's
// case-insensitive collation, and a property is found by its `name` or,
// failing that, by its `displayName`. The array always holds exactly
// `count` pointers.
#include "foundation/wstring.h"
#include "properties/boundary_record.h"
#include "properties/property_info.h"
#include "values/field_type.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct PropertyValue;

struct PropertyCollection {
    std::uint32_t size = sizeof(PropertyCollection);
    std::uint32_t count = 0;
    PropertyInfo** entries = nullptr; // owned, with each entry; null while count is 0

    // Frees every entry and the array; the collection is then empty.
    void release() noexcept;

    // Each appends a deep copy; false, with the collection as it was, when
    // memory runs out.
    bool add(const PropertyInfo& property) noexcept;
    // add of each non-null entry of `other` in order, the array grown once;
    // false, with the collection as it was, when any of them failed.
    bool addAll(const PropertyCollection& other) noexcept;
    // Appends a property made of these parts: the texts copied, the value a
    // copy of `value` or, when that is null, an empty value of `valueType`.
    bool addNew(const char16_t* name, const char16_t* displayName, const char16_t* description,
                FieldType valueType, std::uint32_t reservedWord, const PropertyValue* value) noexcept;

    // The first entry whose name matches, else the first whose display name
    // does; -1 when none does or `name` is null or empty.
    [[nodiscard]] int indexOf(const char16_t* name) const noexcept;
    // indexOf(name), then indexOf(alternate) unless that is empty or
    // matches `name` (which would only repeat the search).
    [[nodiscard]] int indexOf(const char16_t* name, const char16_t* alternate) const noexcept;
    [[nodiscard]] PropertyInfo* find(const char16_t* name, const char16_t* alternate = nullptr) const noexcept;
    // Depth first: a match at a level wins over anything nested below it.
    [[nodiscard]] PropertyInfo* findDeep(const char16_t* name, bool currentLevelOnly) const noexcept;
    // For each entry with nested properties, finds `key` among them (at any
    // depth) and appends its nested properties to `target`, without their
    // own nested properties, the array grown once. False, with `target` as
    // it was, when memory ran out on the way.
    bool collectTabProperties(PropertyCollection& target, const char16_t* key) const noexcept;
    // The value text of find(name, alternate); empty when nothing is found.
    [[nodiscard]] WString textOf(const char16_t* name, const char16_t* alternate = nullptr) const;

private:
    // Appends `extra` properties with one new array, the k-th made by
    // make(k), k in order; false, with the collection as it was, when the
    // array or any of them cannot be made. Growing by one entry per add
    // would copy the array once for every entry a large copy adds.
    template <class Make>
    bool appendMade(std::size_t extra, Make make) noexcept;
    // A new property made of these parts, as addNew describes; null when
    // memory runs out.
    [[nodiscard]] static Owned<PropertyInfo> newProperty(const char16_t* name, const char16_t* displayName,
                                                         const char16_t* description, FieldType valueType,
                                                         std::uint32_t reservedWord,
                                                         const PropertyValue* value) noexcept;
};

template <class Make>
bool PropertyCollection::appendMade(std::size_t extra, Make make) noexcept
{
    const auto present = entriesOf(entries, count);
    if (extra == 0)
        return true;
    if (extra > UINT32_MAX - present.size())
        return false;
    PropertyInfo** grown = allocatePointerArray<PropertyInfo>(present.size() + extra);
    if (!grown)
        return false;
    std::copy(present.begin(), present.end(), grown);
    PropertyInfo** added = grown + present.size();
    for (std::size_t k = 0; k < extra; ++k) {
        added[k] = make(k).release();
        if (!added[k]) {
            for (std::size_t made = 0; made < k; ++made)
                freeRecord(added[made]);
            platform::freeBlock(grown);
            return false;
        }
    }
    platform::freeBlock(entries);
    entries = grown;
    count = std::uint32_t(present.size() + extra);
    return true;
}

// A new empty collection; null when memory runs out.
[[nodiscard]] Owned<PropertyCollection> makePropertyCollection() noexcept;
// A new collection holding a deep copy of every entry of `source` at the
// same position (an empty one for a null source); null when memory runs
// out on the way.
[[nodiscard]] Owned<PropertyCollection> copyPropertyCollection(const PropertyCollection* source) noexcept;

static_assert(std::is_standard_layout_v<PropertyCollection>);
static_assert(!hostLayout || sizeof(PropertyCollection) == 12);
static_assert(!hostLayout || offsetof(PropertyCollection, count) == 4);
static_assert(!hostLayout || offsetof(PropertyCollection, entries) == 8);

} // namespace fielddef
