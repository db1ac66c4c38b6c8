#pragma once
// Releasing a property tree that a host hands back, which it may have
// edited: nested past any stack, holding one record in several places, or
// holding itself.
#include "properties/property_collection.h"

namespace fielddef {

// Frees `root` (null is allowed) and every record below it, walking the
// tree with a queue of its own instead of the records' recursive release.
// Each record is freed once, however often it is met; what lies deeper than
// maximumNesting records, or beyond the first maximumUnfoldedRecords records
// met (property_tree_shape.h), is left alone: a leak, never a crash.
void releasePropertyTree(PropertyCollection* root) noexcept;

} // namespace fielddef
