#pragma once
// Whether a property tree that a host made can be walked by the driver's
// copies and searches, which recurse once per nested record.
//
// A host builds its trees from plain memory: nothing stops it from nesting
// records ten thousand deep or from pointing a collection back at one of
// its ancestors, and either would take the recursion past the end of the
// host's stack. Sharing is allowed: one collection or value may stand in
// several places, as long as it is not inside itself.
#include "properties/property_collection.h"

#include <cstdint>

namespace fielddef {

// The most records that may nest inside one another on any path of a tree,
// counting each collection and each value. A dialog needs five: the top
// level, a page, its inputs, an input's attributes, an attribute's value.
inline constexpr int maximumNesting = 64;
// The most records and entry slots the copies and searches may meet in all,
// counting a shared record once for every place it stands in, and every slot
// of a collection's or a list's entry array, filled or not. Sharing lets a
// few kilobytes of host records stand for billions of places (sixty levels of
// two properties that both hold the next, or a million entries that all
// point at one empty property); a dialog has a few dozen.
inline constexpr std::uint64_t maximumUnfoldedRecords = 65536;

enum class TreeShape {
    Sound,   // no path nests more than maximumNesting records
    TooDeep, // some path nests more
    Cyclic,  // a collection or value contains itself, directly or further down
    TooLarge, // unfolded, more than maximumUnfoldedRecords records and slots
};

// Walks every record nested below `root` (a null root is Sound) with a
// stack of its own, each shared record once, so the cost grows with the
// records in the tree, not with the paths through it. Throws std::bad_alloc
// when it runs out of memory for its notes.
[[nodiscard]] TreeShape shapeOfPropertyTree(const PropertyCollection* root);

} // namespace fielddef
