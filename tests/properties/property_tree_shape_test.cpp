// Which trees the driver may walk: each way records nest (collections,
// range bounds, list entries, named values), at the deepest accepted and
// one deeper, each way a record can contain itself, and records shared
// between places. The trees are wired by hand, as a host writes them, and
// never released by the driver.
#include "properties/named_value_record.h"
#include "properties/property_trees.h"
#include "properties/property_tree_shape.h"
#include "properties/property_value.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace fielddef {
namespace {

// Owns every record of the hand-wired trees and hands out plain pointers to them. The records sit
// in deques because appending to a deque leaves references to earlier elements valid, while a
// growing vector would move them and break links already wired. The object must outlive the trees
// built from it. As it frees nothing earlier, records can be shared or closed into rings.
class HostMadeRecords {
public:
    PropertyCollection* collection(std::vector<PropertyInfo*> entries)
    {
        // The array is stored first because `entries` must point into the vector kept in arrays_,
        // not into the parameter, which is gone on return.
        arrays_.push_back(std::move(entries));
        PropertyCollection& made = collections_.emplace_back();
        made.count = std::uint32_t(arrays_.back().size());
        made.entries = arrays_.back().data();
        return &made;
    }
    PropertyInfo* property(PropertyCollection* subProperties, PropertyValue* value = nullptr)
    {
        PropertyInfo& made = properties_.emplace_back();
        made.subProperties = subProperties;
        made.value = value;
        return &made;
    }
    PropertyValue* value(ValueKind kind = ValueKind::Empty, void* payload = nullptr)
    {
        return &values_.emplace_back(PropertyValue{sizeof(PropertyValue), kind, FT_NONE, payload});
    }
    PropertyValue* firstBoundOf(PropertyValue* bound)
    {
        ValueRange& range = ranges_.emplace_back();
        range.first = bound;
        return value(ValueKind::Range, &range);
    }
    PropertyValue* secondBoundOf(PropertyValue* bound)
    {
        ValueRange& range = ranges_.emplace_back();
        range.second = bound;
        return value(ValueKind::Range, &range);
    }
    // The entry stands behind a null one, so a walk that stops at a null entry or looks only at
    // the first would miss the nesting.
    PropertyValue* listOf(PropertyValue* entry)
    {
        valueArrays_.push_back({nullptr, entry});
        ValueList& list = lists_.emplace_back();
        list.count = 2;
        list.entries = valueArrays_.back().data();
        return value(ValueKind::List, &list);
    }
    PropertyValue* namedValueOf(PropertyValue* nested)
    {
        NamedValueRecord& record = namedValues_.emplace_back();
        record.nestedValue = nested;
        return value(ValueKind::NamedValue, &record);
    }

    // `levels` collections, each holding (beside a null entry) a property
    // that holds the next; `innermost` inside the last.
    PropertyCollection* nestedCollections(int levels, PropertyCollection* innermost = nullptr)
    {
        // Without `innermost`, the empty collection made here is already one level, so the loop
        // adds one fewer: nestedCollections(3) puts two around an empty one, while
        // nestedCollections(2, x) puts two around x.
        PropertyCollection* inner = innermost ? innermost : collection({});
        for (int level = innermost ? 0 : 1; level < levels; ++level)
            inner = collection({nullptr, property(inner)});
        return inner;
    }
    // A top collection holding `levels` values nested by `nest`: the top
    // collection and the values make levels + 1.
    template <typename Nest>
    PropertyCollection* nestedValues(int levels, Nest nest)
    {
        PropertyValue* inner = value();
        for (int level = 1; level < levels; ++level)
            inner = (this->*nest)(inner);
        return collection({property(nullptr, inner)});
    }

private:
    std::deque<PropertyCollection> collections_;
    std::deque<std::vector<PropertyInfo*>> arrays_;
    std::deque<PropertyInfo> properties_;
    std::deque<PropertyValue> values_;
    std::deque<ValueRange> ranges_;
    std::deque<ValueList> lists_;
    std::deque<std::vector<PropertyValue*>> valueArrays_;
    std::deque<NamedValueRecord> namedValues_;
};

// Gives failed comparisons readable words. A new shape needs a case of its own: two shapes that
// both ended at "?" would compare as equal.
const char* nameOf(TreeShape shape)
{
    switch (shape) {
    case TreeShape::Sound: return "sound";
    case TreeShape::TooDeep: return "too deep";
    case TreeShape::Cyclic: return "cyclic";
    case TreeShape::TooLarge: return "too large";
    }
    return "?";
}

TEST(PropertyTreeShape, NestingAtTheLimitAndOneDeeper)
{
    HostMadeRecords host;
    const Owned<PropertyCollection> dialog = testing::richCollection();
    // Its payload is a list inside itself: looking into it would never end.
    PropertyValue* unknownKind = host.listOf(host.value());
    // The list's second entry now leads back to the list value. With the kind changed below, a
    // walk has to leave the payload alone to arrive at Sound.
    static_cast<ValueList*>(unknownKind->payload)->entries[1] = unknownKind;
    unknownKind->kind = ValueKind(99);
    // nestedValues(n) makes n + 1 levels, hence maximumNesting - 1 for the deepest accepted tree
    // and maximumNesting for the first refused one. Each bound of a range has its own row, so a
    // walk that follows just one of them fails.
    const struct {
        const char* row;
        const PropertyCollection* root;
        TreeShape shape;
    } cases[] = {
        {"no tree", nullptr, TreeShape::Sound},
        {"a dialog of every kind of value", dialog.get(), TreeShape::Sound},
        {"collections at the limit", host.nestedCollections(maximumNesting), TreeShape::Sound},
        {"one collection more", host.nestedCollections(maximumNesting + 1), TreeShape::TooDeep},
        {"list entries at the limit", host.nestedValues(maximumNesting - 1, &HostMadeRecords::listOf),
         TreeShape::Sound},
        {"one list entry more", host.nestedValues(maximumNesting, &HostMadeRecords::listOf), TreeShape::TooDeep},
        {"first bounds one more", host.nestedValues(maximumNesting, &HostMadeRecords::firstBoundOf),
         TreeShape::TooDeep},
        {"second bounds one more", host.nestedValues(maximumNesting, &HostMadeRecords::secondBoundOf),
         TreeShape::TooDeep},
        {"named values one more", host.nestedValues(maximumNesting, &HostMadeRecords::namedValueOf),
         TreeShape::TooDeep},
        {"10,000 collections", host.nestedCollections(10000), TreeShape::TooDeep},
        {"a value of an unknown kind", host.collection({host.property(nullptr, unknownKind)}), TreeShape::Sound},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(nameOf(shapeOfPropertyTree(c.root)), nameOf(c.shape)) << c.row;
}

TEST(PropertyTreeShape, RecordsInsideThemselves)
{
    HostMadeRecords host;
    // Property and collection need each other's address, so the property starts without a
    // collection and the link that closes the ring is set last.
    PropertyInfo* toTop = host.property(nullptr);
    PropertyCollection* itself = host.collection({toTop});
    toTop->subProperties = itself;

    PropertyInfo* toFirst = host.property(nullptr);
    // Two collections around the one holding toFirst make three; toFirst then leads from the
    // innermost back to the outermost.
    PropertyCollection* threeRound = host.nestedCollections(2, host.collection({toFirst}));
    toFirst->subProperties = threeRound;

    // `nest` wraps an empty value, then `close` replaces that inner link with the outer value
    // itself. The ring lies below the top collection, so comparing records with the root alone
    // would not find it.
    const auto valueInside = [&](PropertyValue* (HostMadeRecords::*nest)(PropertyValue*), auto close) {
        PropertyValue* outer = (host.*nest)(host.value());
        close(outer);
        return host.collection({host.property(nullptr, outer)});
    };
    const struct {
        const char* row;
        const PropertyCollection* root;
    } cases[] = {
        {"a collection inside itself", itself},
        {"three collections in a ring", host.collection({host.property(threeRound)})},
        {"a list inside itself", valueInside(&HostMadeRecords::listOf, [](PropertyValue* v) {
             static_cast<ValueList*>(v->payload)->entries[1] = v;
         })},
        {"a range bounded by itself", valueInside(&HostMadeRecords::secondBoundOf, [](PropertyValue* v) {
             static_cast<ValueRange*>(v->payload)->second = v;
         })},
        {"a named value inside itself", valueInside(&HostMadeRecords::namedValueOf, [](PropertyValue* v) {
             static_cast<NamedValueRecord*>(v->payload)->nestedValue = v;
         })},
    };
    // Following a ring without recognising it would run into the nesting limit, so TooDeep is as
    // wrong an answer here as Sound.
    for (const auto& c : cases)
        EXPECT_STREQ(nameOf(shapeOfPropertyTree(c.root)), nameOf(TreeShape::Cyclic)) << c.row;
}

TEST(PropertyTreeShape, SharedRecordsCountWhereverTheyStand)
{
    HostMadeRecords host;
    // Levels of two properties that both hold the next: 2^(levels + 1) - 3
    // records and entry slots unfolded, from a few records each.
    const auto lattice = [&](int levels) {
        PropertyCollection* top = host.collection({});
        for (int level = 1; level < levels; ++level)
            top = host.collection({host.property(top), host.property(top)});
        return top;
    };
    PropertyValue* sharedValue = host.listOf(host.value());

    // 60 levels below the top: they fit at the second level, not at the tenth.
    const auto tall = [&] { return host.nestedCollections(60); };
    PropertyCollection* tallOnce = tall();
    PropertyCollection* tallTwice = tall();
    PropertyCollection* shortOnce = host.nestedCollections(30);
    const struct {
        const char* row;
        const PropertyCollection* root;
        TreeShape shape;
    } cases[] = {
        {"a lattice of 15 levels: 65,533 records and slots unfolded", lattice(15), TreeShape::Sound},
        {"a lattice of 16 levels: 131,069 records and slots unfolded", lattice(16), TreeShape::TooLarge},
        {"a lattice of 60 levels", lattice(60), TreeShape::TooLarge},
        {"one value in two properties",
         host.collection({host.property(nullptr, sharedValue), host.property(nullptr, sharedValue)}),
         TreeShape::Sound},
        {"a tall collection met high, then low",
         host.collection({host.property(tallOnce), host.property(host.nestedCollections(8, tallOnce))}),
         TreeShape::TooDeep},
        {"a tall collection met low, then high",
         host.collection({host.property(host.nestedCollections(8, tallTwice)), host.property(tallTwice)}),
         TreeShape::TooDeep},
        {"a short collection met high and low",
         host.collection({host.property(shortOnce), host.property(host.nestedCollections(8, shortOnce))}),
         TreeShape::Sound},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(nameOf(shapeOfPropertyTree(c.root)), nameOf(c.shape)) << c.row;
}

} // namespace
} // namespace fielddef
