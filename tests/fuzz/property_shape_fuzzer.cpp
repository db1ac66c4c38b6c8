// Property records wired by a program read from the input, in any shape a
// host can write: shared, nested past any dialog, inside themselves. The
// driver's judgement of the shape must agree with one reached another way
// (a topological order of the planned graph), and a tree it accepts must
// copy into a tree that reads like it, with no block left behind.
//
// The program plans the graph first, by index, so that a record may point
// to any other, then the records are made from the plan.
#include "copy_check.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include "platform/memory.h"
#include "properties/field_info.h"
#include "properties/named_value_record.h"
#include "properties/property_collection.h"
#include "properties/property_tree_shape.h"
#include "properties/property_value.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace {

using namespace fielddef;
constexpr std::size_t maxRecords = 600; // of each kind, chains included
constexpr int maxChain = 100;
constexpr std::uint64_t maxCopied = 20000; // records of the unfolded tree worth copying

enum Operation : std::uint8_t { NewCollection, NewValue, AddEntry, SetSub, SetChild, Chain, ValueChain, Count };

constexpr const char16_t* names[] = {nullptr, u"Data File", u"PropInfo_TabProperties", u"Level", u""};
constexpr char16_t someText[] = u"text";

struct PlannedEntry {
    bool null = false;
    int sub = -1; // a collection, or none
    int value = 0;
    std::uint8_t name = 0;
};

struct PlannedValue {
    ValueKind kind = ValueKind::Empty;
    bool payload = true;
    std::vector<int> children; // values; -1 is a null entry of a list or a named value without one
};

[[nodiscard]] bool nests(const PlannedValue& value)
{
    return value.payload
           && (value.kind == ValueKind::Range || value.kind == ValueKind::List || value.kind == ValueKind::NamedValue);
}

class GraphPlan {
public:
    explicit GraphPlan(fuzzing::FuzzInput& input) : input_(input) { collections.emplace_back(); }

    void run()
    {
        while (!input_.atEnd() && collections.size() < maxRecords && values.size() < maxRecords)
            step(Operation(input_.byte() % Count));
    }

    std::vector<std::vector<PlannedEntry>> collections; // the first is the root
    std::vector<PlannedValue> values;

private:
    // An index below `size`, or -1 when `none` is allowed and chosen or there is nothing to choose.
    int pick(std::size_t size, bool none)
    {
        const std::uint8_t b = input_.byte();
        if (size == 0 || (none && b % (size + 1) == size))
            return -1;
        return int(b % size);
    }
    int leaf(ValueKind kind = ValueKind::Empty)
    {
        values.push_back({kind, true, {}});
        return int(values.size() - 1);
    }
    int valueOrLeaf()
    {
        const int chosen = pick(values.size(), true);
        return chosen == -1 ? leaf() : chosen;
    }
    void addEntry(int collection, int sub, int value)
    {
        collections[std::size_t(collection)].push_back({false, sub, value, std::uint8_t(input_.byte())});
    }

    void step(Operation operation)
    {
        switch (operation) {
        case NewCollection:
            collections.emplace_back();
            break;
        case NewValue:
            newValue();
            break;
        case AddEntry: {
            const int collection = pick(collections.size(), false);
            if (input_.byte() % 8 == 0) {
                collections[std::size_t(collection)].push_back({true});
                break;
            }
            const int sub = pick(collections.size(), true);
            addEntry(collection, sub, valueOrLeaf());
            break;
        }
        case SetSub: {
            auto& entries = collections[std::size_t(pick(collections.size(), false))];
            const int at = pick(entries.size(), false);
            const int sub = pick(collections.size(), true);
            if (at != -1 && !entries[std::size_t(at)].null)
                entries[std::size_t(at)].sub = sub;
            break;
        }
        case SetChild: {
            const int chosen = pick(values.size(), false);
            if (chosen == -1)
                break;
            const int at = pick(values[std::size_t(chosen)].children.size(), false);
            const bool range = values[std::size_t(chosen)].kind == ValueKind::Range;
            const int child = range ? valueOrLeaf() : pick(values.size(), true);
            if (at != -1)
                values[std::size_t(chosen)].children[std::size_t(at)] = child;
            break;
        }
        case Chain:
            chain();
            break;
        case ValueChain:
            valueChain();
            break;
        case Count:
            break;
        }
    }

    void newValue()
    {
        const auto kind = ValueKind(input_.byte() % 7);
        PlannedValue value{kind == ValueKind(6) ? ValueKind(99) : kind, input_.byte() % 8 != 0, {}};
        if (kind == ValueKind::Range)
            value.children = {valueOrLeaf(), valueOrLeaf()};
        else if (kind == ValueKind::List)
            for (int n = input_.byte() % 4; n > 0; --n)
                value.children.push_back(pick(values.size(), true));
        else if (kind == ValueKind::NamedValue)
            value.children = {pick(values.size(), true)};
        values.push_back(std::move(value));
    }

    // An entry of a collection holding a chain of new collections, the last
    // of them holding a chosen collection (or nothing).
    void chain()
    {
        const int from = pick(collections.size(), false);
        const int levels = input_.byte() % maxChain + 1;
        const int end = pick(collections.size(), true);
        int inner = end;
        for (int level = 0; level < levels; ++level) {
            collections.emplace_back();
            const int made = int(collections.size() - 1);
            collections.back().push_back({false, inner, leaf(), 3});
            inner = made;
        }
        addEntry(from, inner, leaf());
    }

    // An entry whose value holds values nested one way, a text innermost.
    void valueChain()
    {
        const int from = pick(collections.size(), false);
        const int levels = input_.byte() % maxChain + 1;
        const std::uint8_t how = input_.byte() % 4;
        int inner = leaf(ValueKind::Single);
        for (int level = 1; level < levels; ++level) {
            PlannedValue outer{how < 2 ? ValueKind::Range : how == 2 ? ValueKind::List : ValueKind::NamedValue, true,
                               {inner}};
            if (how == 0)
                outer.children.push_back(leaf()); // the chain in the first bound
            else if (how == 1)
                outer.children.insert(outer.children.begin(), leaf()); // in the second
            values.push_back(std::move(outer));
            inner = int(values.size() - 1);
        }
        addEntry(from, -1, inner);
    }

    fuzzing::FuzzInput& input_;
};

// The shape reached another way: the records reachable from the root in a
// topological order (Kahn's); when some are left over, there is a cycle.
struct ReferenceShape {
    bool cyclic = false;
    int height = 0;             // records on the longest path from the root
    // Records of the tree a deep copy makes and slots of its entry arrays,
    // up to maximumUnfoldedRecords + 1.
    std::uint64_t unfolded = 0;
    bool copiesExactly = true;  // no value that a copy cannot reproduce

    explicit ReferenceShape(const GraphPlan& plan) : plan_(plan)
    {
        const std::size_t nodes = plan.collections.size() + plan.values.size();
        std::vector<bool> reached(nodes, false);
        std::vector<int> inDegree(nodes, 0);
        std::vector<std::size_t> order{0};
        reached[0] = true;
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (const std::size_t child : children(order[i])) {
                ++inDegree[child];
                if (!reached[child]) {
                    reached[child] = true;
                    order.push_back(child);
                }
            }
        }
        std::vector<std::size_t> sorted;
        for (const std::size_t node : order)
            if (inDegree[node] == 0)
                sorted.push_back(node);
        for (std::size_t i = 0; i < sorted.size(); ++i)
            for (const std::size_t child : children(sorted[i]))
                if (--inDegree[child] == 0)
                    sorted.push_back(child);
        cyclic = sorted.size() < order.size();
        if (cyclic)
            return;

        std::vector<int> heights(nodes, 0);
        std::vector<std::uint64_t> sizes(nodes, 0);
        for (auto node = sorted.rbegin(); node != sorted.rend(); ++node) {
            heights[*node] = 1;
            sizes[*node] = std::min<std::uint64_t>(1 + slots(*node), maximumUnfoldedRecords + 1);
            for (const std::size_t child : children(*node)) {
                heights[*node] = std::max(heights[*node], heights[child] + 1);
                sizes[*node] = std::min(sizes[*node] + sizes[child], maximumUnfoldedRecords + 1);
            }
            if (*node >= plan.collections.size()) {
                const PlannedValue& value = plan.values[*node - plan.collections.size()];
                // The copy of a value of an unknown kind is empty; that of a
                // descriptor or named value without its record holds a new one.
                const bool recordMade = !value.payload
                                        && (value.kind == ValueKind::FieldDescriptor
                                            || value.kind == ValueKind::NamedValue);
                if (value.kind == ValueKind(99) || recordMade)
                    copiesExactly = false;
            }
        }
        height = heights[0];
        unfolded = sizes[0];
    }

private:
    // The entries of a collection or the values of a list, null ones too.
    [[nodiscard]] std::size_t slots(std::size_t node) const
    {
        const std::size_t collections = plan_.collections.size();
        if (node < collections)
            return plan_.collections[node].size();
        const PlannedValue& value = plan_.values[node - collections];
        return value.payload && value.kind == ValueKind::List ? value.children.size() : 0;
    }

    [[nodiscard]] std::vector<std::size_t> children(std::size_t node) const
    {
        std::vector<std::size_t> found;
        const std::size_t collections = plan_.collections.size();
        if (node < collections) {
            for (const PlannedEntry& entry : plan_.collections[node]) {
                if (entry.null)
                    continue;
                if (entry.sub != -1)
                    found.push_back(std::size_t(entry.sub));
                found.push_back(collections + std::size_t(entry.value));
            }
            return found;
        }
        const PlannedValue& value = plan_.values[node - collections];
        if (nests(value))
            for (const int child : value.children)
                if (child != -1)
                    found.push_back(collections + std::size_t(child));
        return found;
    }

    const GraphPlan& plan_;
};

// The plan as records a host would hand over: plain memory, never released
// by the driver.
class HostGraph {
public:
    explicit HostGraph(const GraphPlan& plan) : collections_(plan.collections.size()), values_(plan.values.size())
    {
        for (std::size_t i = 0; i < plan.values.size(); ++i)
            makeValue(values_[i], plan.values[i]);
        arrays_.resize(plan.collections.size());
        for (std::size_t i = 0; i < plan.collections.size(); ++i) {
            for (const PlannedEntry& planned : plan.collections[i]) {
                if (planned.null) {
                    arrays_[i].push_back(nullptr);
                    continue;
                }
                PropertyInfo& entry = properties_.emplace_back();
                entry.name = const_cast<char16_t*>(names[planned.name % std::size(names)]);
                entry.value = &values_[std::size_t(planned.value)];
                entry.subProperties = planned.sub == -1 ? nullptr : &collections_[std::size_t(planned.sub)];
                arrays_[i].push_back(&entry);
            }
            collections_[i].count = std::uint32_t(arrays_[i].size());
            collections_[i].entries = arrays_[i].empty() ? nullptr : arrays_[i].data();
        }
    }
    HostGraph(const HostGraph&) = delete;
    HostGraph& operator=(const HostGraph&) = delete;

    [[nodiscard]] const PropertyCollection& root() const { return collections_[0]; }

private:
    PropertyValue* valueAt(int index) { return index == -1 ? nullptr : &values_[std::size_t(index)]; }

    void makeValue(PropertyValue& made, const PlannedValue& planned)
    {
        made.kind = planned.kind;
        if (!planned.payload)
            return;
        switch (planned.kind) {
        case ValueKind::Single:
            made.valueType = FT_STRING;
            made.payload = const_cast<char16_t*>(someText);
            break;
        case ValueKind::Range: {
            ValueRange& range = ranges_.emplace_back();
            range.first = valueAt(planned.children[0]);
            range.second = valueAt(planned.children[1]);
            made.payload = &range;
            break;
        }
        case ValueKind::List: {
            std::vector<PropertyValue*>& entries = listArrays_.emplace_back();
            for (const int child : planned.children)
                entries.push_back(valueAt(child));
            ValueList& list = lists_.emplace_back();
            list.count = std::uint32_t(entries.size());
            list.entries = entries.empty() ? nullptr : entries.data();
            made.payload = &list;
            break;
        }
        case ValueKind::FieldDescriptor:
            made.payload = &fields_.emplace_back();
            break;
        case ValueKind::NamedValue: {
            NamedValueRecord& named = namedValues_.emplace_back();
            named.nestedValue = valueAt(planned.children[0]);
            made.payload = &named;
            break;
        }
        default:
            break;
        }
    }

    std::vector<PropertyCollection> collections_;
    std::vector<PropertyValue> values_;
    std::vector<std::vector<PropertyInfo*>> arrays_;
    std::deque<PropertyInfo> properties_;
    std::deque<ValueRange> ranges_;
    std::deque<ValueList> lists_;
    std::deque<std::vector<PropertyValue*>> listArrays_;
    std::deque<FieldInfo> fields_;
    std::deque<NamedValueRecord> namedValues_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const long blocksBefore = platform::outstandingBlocks();
    {
        fuzzing::FuzzInput input(data, size);
        GraphPlan plan(input);
        plan.run();
        const ReferenceShape reference(plan);
        const HostGraph graph(plan);

        const TreeShape shape = shapeOfPropertyTree(&graph.root());
        const bool sound = !reference.cyclic && reference.height <= maximumNesting
                           && reference.unfolded <= maximumUnfoldedRecords;
        FUZZ_REQUIRE((shape == TreeShape::Sound) == sound);
        FUZZ_REQUIRE(shape != TreeShape::Cyclic || reference.cyclic);
        FUZZ_REQUIRE(shape != TreeShape::TooDeep || reference.cyclic || reference.height > maximumNesting);
        FUZZ_REQUIRE(shape != TreeShape::TooLarge || reference.cyclic || reference.unfolded > maximumUnfoldedRecords);
        // An accepted tree copies into a tree of its own that reads like it.
        if (sound && reference.unfolded <= maxCopied)
            (void)fuzzing::faithfulCopy(graph.root(), reference.copiesExactly);
    }
    FUZZ_REQUIRE(platform::outstandingBlocks() == blocksBefore);
    return 0;
}
