#include "properties/property_tree_shape.h"

#include "properties/named_value_record.h"
#include "properties/property_value.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>

namespace fielddef {
namespace {

// A record that may hold further ones: a collection (its entries' nested
// collections and values) or a value (the bounds of a range, the entries of
// a list, the value inside a named value). These are exactly the steps the
// copies and searches recurse along.
struct Nest {
    const PropertyCollection* collection = nullptr;
    const PropertyValue* value = nullptr;

    explicit operator bool() const noexcept { return collection || value; }
    // A collection and a value never share a key, even at one address.
    [[nodiscard]] std::uint64_t key() const noexcept
    {
        const void* record = collection ? static_cast<const void*>(collection) : value;
        return std::uint64_t(reinterpret_cast<std::uintptr_t>(record)) << 1 | (collection ? 0 : 1);
    }
};

// The places for nested records in `nest`; a place may be empty.
std::size_t placesIn(const Nest& nest) noexcept
{
    if (nest.collection)
        return entriesOf(nest.collection->entries, nest.collection->count).size() * 2;
    if (!nest.value->payload)
        return 0;
    switch (nest.value->kind) {
    case ValueKind::Range:
        return 2;
    case ValueKind::List: {
        const auto& list = *static_cast<const ValueList*>(nest.value->payload);
        return entriesOf(list.entries, list.count).size();
    }
    case ValueKind::NamedValue:
        return 1;
    default:
        // A single value or a field descriptor holds no value; an unknown
        // kind is never looked into.
        return 0;
    }
}

// The slots of the entry array in `nest`: a collection's entries, a list's
// values, filled or not. Each counts against the size of the whole, as the
// searches pass it and the copies make a record or a place for it, even
// when nothing nested lies behind it.
std::uint64_t slotsIn(const Nest& nest) noexcept
{
    if (nest.collection)
        return entriesOf(nest.collection->entries, nest.collection->count).size();
    if (nest.value->payload && nest.value->kind == ValueKind::List) {
        const auto& list = *static_cast<const ValueList*>(nest.value->payload);
        return entriesOf(list.entries, list.count).size();
    }
    return 0;
}

Nest nestedAt(const Nest& nest, std::size_t place) noexcept
{
    if (nest.collection) {
        const PropertyInfo* entry = nest.collection->entries[place / 2];
        if (!entry)
            return {};
        return place % 2 == 0 ? Nest{entry->subProperties, nullptr} : Nest{nullptr, entry->value};
    }
    const void* payload = nest.value->payload;
    switch (nest.value->kind) {
    case ValueKind::Range: {
        const auto& range = *static_cast<const ValueRange*>(payload);
        return {nullptr, place == 0 ? range.first : range.second};
    }
    case ValueKind::List:
        return {nullptr, static_cast<const ValueList*>(payload)->entries[place]};
    default:
        return {nullptr, static_cast<const NamedValueRecord*>(payload)->nestedValue};
    }
}

// What the walk learnt of a record below it.
struct Note {
    int height = 1;             // records on the longest path down, this one included
    std::uint64_t unfolded = 1; // records and slots met walking every path down, this one included
};

struct Frame {
    Nest nest;
    std::size_t places = 0;
    std::size_t next = 0; // the next place to look into
    Note below;           // so far
};

constexpr int onPath = 0; // the height noted for a record whose walk has not ended

// Adds what was found below one place; false once the whole would be too
// large (the sum only grows, so the walk can stop there).
bool addBelow(Note& parent, const Note& child) noexcept
{
    parent.height = std::max(parent.height, child.height + 1);
    parent.unfolded = std::min(parent.unfolded + child.unfolded, maximumUnfoldedRecords + 1);
    return parent.unfolded <= maximumUnfoldedRecords;
}

} // namespace

TreeShape shapeOfPropertyTree(const PropertyCollection* root)
{
    if (!root)
        return TreeShape::Sound;
    // The height and unfolded size of every record met: a shared record is
    // walked once, and its note tells whether it also fits where it is met
    // again and what it adds to the whole there. The notes
    // of a dialog's few records fit on the stack; a larger tree takes heap.
    std::array<std::byte, 4096> noteSpace;
    std::pmr::monotonic_buffer_resource notes(noteSpace.data(), noteSpace.size());
    std::pmr::unordered_map<std::uint64_t, Note> walked(&notes);
    std::array<Frame, maximumNesting> path;
    int depth = 0;
    // False once the record's own slots make the whole too large.
    const auto enter = [&](const Nest& nest) {
        walked.emplace(nest.key(), Note{onPath, 0});
        const std::uint64_t own = 1 + std::min(slotsIn(nest), maximumUnfoldedRecords);
        path[std::size_t(depth++)] = Frame{nest, placesIn(nest), 0, Note{1, own}};
        return own <= maximumUnfoldedRecords;
    };

    if (!enter(Nest{root, nullptr}))
        return TreeShape::TooLarge;
    while (depth > 0) {
        Frame& top = path[std::size_t(depth - 1)];
        if (top.next == top.places) {
            walked[top.nest.key()] = top.below;
            if (--depth > 0 && !addBelow(path[std::size_t(depth - 1)].below, top.below))
                return TreeShape::TooLarge;
            continue;
        }
        const Nest nested = nestedAt(top.nest, top.next++);
        if (!nested)
            continue;
        const auto known = walked.find(nested.key());
        if (known == walked.end()) {
            if (depth == maximumNesting)
                return TreeShape::TooDeep;
            if (!enter(nested))
                return TreeShape::TooLarge;
        } else if (known->second.height == onPath) {
            return TreeShape::Cyclic;
        } else if (depth + known->second.height > maximumNesting) {
            return TreeShape::TooDeep;
        } else if (!addBelow(top.below, known->second)) {
            return TreeShape::TooLarge;
        }
    }
    return TreeShape::Sound;
}

} // namespace fielddef
