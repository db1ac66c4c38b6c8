#pragma once
// What both property targets require of a deep copy of a tree.
#include "fuzz_check.h"

#include "properties/property_collection.h"
#include "properties/property_trees.h"

#include <set>

namespace fielddef::fuzzing {

// A copy of `root` that shares no block with it and, when `copiesExactly`
// (no value in it that a copy cannot reproduce), describes like it.
inline Owned<PropertyCollection> faithfulCopy(const PropertyCollection& root, bool copiesExactly)
{
    Owned<PropertyCollection> copy = copyPropertyCollection(&root);
    FUZZ_REQUIRE(copy != nullptr);
    if (copiesExactly)
        FUZZ_REQUIRE(fielddef::testing::describe(copy.get()) == fielddef::testing::describe(&root));
    const std::set<const void*> original = fielddef::testing::blocksOf(root);
    for (const void* block : fielddef::testing::blocksOf(*copy))
        FUZZ_REQUIRE(original.count(block) == 0);
    return copy;
}

} // namespace fielddef::fuzzing
