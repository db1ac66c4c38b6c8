// Property collections: a tree built by a program read from the input, then
// copied, searched, flattened and released with no block outstanding.
//
// The program is a sequence of operations, one byte each, followed by the
// texts and numbers it needs (see FuzzInput); the operations act on the
// collection at the top of a stack that "open" and "close" move in the tree.
#include "copy_check.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include "platform/global_memory.h"
#include "platform/memory.h"
#include "platform/text.h"
#include "properties/property_collection.h"
#include "properties/property_info.h"
#include "properties/property_trees.h"
#include "properties/property_value.h"
#include "properties/reserved_keys.h"
#include "values/type_groups.h"
#include "values/value_samples.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace fielddef;
namespace trees = fielddef::testing;

// Counts the root too, so Open reaches at most five levels below it.
constexpr std::size_t maxDepth = 6;
// Add, Open and AddNew stop at this count, and AddAll doubles a collection only up to half of it,
// so 12 entries become 24 at most. AddSub and Collect do not hold their result to it.
constexpr std::uint32_t maxEntries = 24; // keeps self-copying growth small
constexpr std::size_t maxNamesSearched = 12;

// A byte modulo Count picks the operation, so byte 13 is AddNew. Adding or reordering operations
// changes what every stored input means.
enum Operation : std::uint8_t { Add, Open, Close, AddNew, AddSub, SetText, SetValue, AddAll, Collect, HostValue, Count };

FieldType typeOf(std::uint8_t choice)
{
    // 23 choices, taken modulo their number: byte 19 gives 100, byte 22 gives -1 and byte 23
    // starts again at 0.
    constexpr FieldType choices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 100, 101, 255, -1};
    return choices[choice % std::size(choices)];
}

// Carries out the input's operations on a tree it owns, and owns the blobs and the counted object
// that its values are made from. The driver must call name(), run(), the checks and releaseTree()
// in that order; the object's count is read last, while the builder still lives.
class TreeBuilder {
public:
    explicit TreeBuilder(fuzzing::FuzzInput& input) : input_(input), root_(makePropertyCollection())
    {
        path_.push_back(root_.get());
    }
    // The body runs before any member is destroyed, so the tree has to be gone by now if it is not
    // to outlive the blobs. The driver sees to that with releaseTree().
    ~TreeBuilder()
    {
        for (platform::GlobalHandle blob : blobs_)
            platform::freeGlobal(blob);
    }
    // A copied builder would free the same blob handles a second time.
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Each round takes at least one byte, so the loop ends with the input. An operation cut short
    // reads zeros for what it still needs.
    void run()
    {
        while (!input_.atEnd())
            step(Operation(input_.byte() % Count));
    }

    [[nodiscard]] const PropertyCollection& root() const { return *root_; }
    // Leaves no current collection, so neither root() nor another operation may follow.
    void releaseTree()
    {
        root_.reset();
        path_.clear();
    }
    // False when a value holds what a copy cannot reproduce: a kind that is
    // not listed, or a descriptor or named value without its record.
    [[nodiscard]] bool copiesExactly() const { return copiesExactly_; }
    [[nodiscard]] long objectReferences() const { return object_.references(); }
    // Takes its text from the same input, so it has to come before run(), which reads everything
    // to the end.
    [[nodiscard]] std::u16string name() { return input_.text(); }

private:
    [[nodiscard]] PropertyCollection& current() const { return *path_.back(); }
    // Null for an empty collection. Right after a successful add it is the entry just added, which
    // Open relies on.
    [[nodiscard]] PropertyInfo* last() const
    {
        return current().count ? current().entries[current().count - 1] : nullptr;
    }

    void step(Operation operation)
    {
        switch (operation) {
        case Add:
            if (current().count < maxEntries)
                (void)current().add(*newProperty());
            break;
        case Open:
            // The limits are tested first, so a refused Open reads no property and the bytes after
            // it are taken as operations. The property passed in is a temporary, so last() fetches
            // the entry that the collection holds.
            if (current().count < maxEntries && path_.size() < maxDepth && current().add(*newProperty())) {
                PropertyInfo* opened = last();
                // release() hands the new collection over to the entry; path_ only points to it.
                if (!opened->subProperties)
                    opened->subProperties = makePropertyCollection().release();
                path_.push_back(opened->subProperties);
            }
            break;
        case Close:
            // The root is never popped, so current() has a collection to return throughout the
            // run.
            if (path_.size() > 1)
                path_.pop_back();
            break;
        case AddNew:
            addNew();
            break;
        case AddSub:
            // With no entry yet, nothing is read and nothing happens. FUZZ_REQUIRE evaluates its
            // condition in every build, unlike assert, so the call under test may stand inside it.
            if (PropertyInfo* target = last())
                FUZZ_REQUIRE(target->addSubProperty(newProperty().get()) == DbStatusOk);
            break;
        case SetText:
            setText();
            break;
        case SetValue:
            if (PropertyInfo* target = last()) {
                const std::vector<unsigned char> data = valueBytes(target->valueType);
                FUZZ_REQUIRE(target->setValue(data.empty() ? nullptr : data.data()) == DbStatusOk);
            }
            break;
        case AddAll:
            // The collection is source and target at once, so addAll has to cope with its source
            // growing.
            if (current().count <= maxEntries / 2)
                FUZZ_REQUIRE(current().addAll(current()));
            break;
        case Collect:
            collect();
            break;
        case HostValue:
            hostValue();
            break;
        // Cannot come out of a remainder by Count; it is here so that the switch names every
        // enumerator.
        case Count:
            break;
        }
    }

    // Null or a text, as a host may leave a text out.
    std::u16string optionalText(bool& present)
    {
        // Byte 4 leaves the text out and byte 5 reads one. A text that is present may still be
        // empty, so callers need `present` to tell null from empty.
        present = input_.byte() % 4 != 0;
        return present ? input_.text() : std::u16string();
    }

    Owned<PropertyInfo> newProperty()
    {
        bool named = false;
        bool labelled = false;
        const std::u16string name = optionalText(named);
        const std::u16string label = optionalText(labelled);
        Owned<PropertyInfo> made = trees::property(named ? name.c_str() : nullptr, labelled ? label.c_str() : nullptr);
        made->valueType = typeOf(input_.byte());
        made->reservedWord = input_.byte();
        Owned<PropertyValue> value = newValue(made->valueType);
        // The value the property was made with is freed before its pointer is overwritten, or it
        // would show up as an outstanding block at the end.
        freeRecord(made->value);
        made->value = value.release();
        return made;
    }

    void addNew()
    {
        if (current().count >= maxEntries)
            return;
        bool named = false;
        bool labelled = false;
        bool described = false;
        const std::u16string name = optionalText(named);
        const std::u16string label = optionalText(labelled);
        const std::u16string description = optionalText(described);
        const FieldType type = typeOf(input_.byte());
        // Stays owned here, as addNew gets only a plain pointer: the collection must not keep or
        // free this record.
        const Owned<PropertyValue> value = input_.byte() % 2 ? newValue(type) : nullptr;
        FUZZ_REQUIRE(current().addNew(named ? name.c_str() : nullptr, labelled ? label.c_str() : nullptr,
                                      described ? description.c_str() : nullptr, type, input_.byte(), value.get()));
    }

    void setText()
    {
        PropertyInfo* target = last();
        if (!target)
            return;
        // Taken before the call, to show that a refused text leaves the value as it was.
        const std::u16string before = trees::describe(target->value);
        const std::u16string text = input_.text();
        const DbStatus status = target->setText(text.c_str());
        if (target->valueType == FT_STRING) {
            FUZZ_REQUIRE(status == DbStatusOk);
            FUZZ_REQUIRE(trees::textOf(target->valueText()) == text);
        } else {
            FUZZ_REQUIRE(status == DbStatusFailed);
            FUZZ_REQUIRE(trees::describe(target->value) == before);
        }
    }

    // Flattening into a collection of its own, or into the one searched.
    void collect()
    {
        const std::u16string key = input_.byte() % 2 ? std::u16string(tabPropertiesKey) : input_.text();
        if (input_.byte() % 2) {
            const Owned<PropertyCollection> target = makePropertyCollection();
            FUZZ_REQUIRE(current().collectTabProperties(*target, key.c_str()));
        } else if (current().count <= maxEntries / 2) {
            // The target is the collection being walked, so entries are appended during the
            // search; hence the limit on its size.
            FUZZ_REQUIRE(current().collectTabProperties(current(), key.c_str()));
        }
    }

    // A value record as a host may write it: any kind, no payload.
    void hostValue()
    {
        PropertyInfo* target = last();
        if (!target || !target->value)
            return;
        // Gives -1 to 7: byte 0 makes -1 and byte 8 makes 7, so both ends can fall outside the
        // listed kinds.
        const auto kind = ValueKind(std::int32_t(input_.byte() % 9) - 1);
        // Must precede the change of kind, since the kind tells what the payload points to.
        target->value->release();
        target->value->kind = kind;
        // Never set back, even if a later operation replaces this value.
        if (kind < ValueKind::Empty || kind > ValueKind::List)
            copiesExactly_ = false;
    }

    // The bytes of a value of `type` in its memory form; empty for a type
    // that holds none.
    std::vector<unsigned char> valueBytes(FieldType type)
    {
        if (isTextType(type))
            return trees::text(input_.text(), type).bytes;
        if (type == FT_BLOB) {
            // Up to 15 bytes. The handle is kept in blobs_ because the destructor frees it.
            blobs_.push_back(trees::makeBlob(input_.bytes(input_.byte() % 16)));
            return trees::sampleOf(type, blobs_.back()).bytes;
        }
        if (type == FT_OBJECT)
            return trees::sampleOf(type, object_.pointer()).bytes;
        std::vector<unsigned char> bytes = input_.bytes(std::size_t(storageSize(type)));
        // Near the end of the input fewer bytes come back; the resize fills up with zeros, so a
        // reader of the full storage size stays inside the buffer. With 3 bytes left for an 8-byte
        // type, five zeros follow.
        bytes.resize(std::size_t(storageSize(type)));
        return bytes;
    }

    // Only a single value and the default use `type`; the others ignore it, so a property's type
    // and its value's kind need not agree. An exhausted input reads 0 and takes the default.
    Owned<PropertyValue> newValue(FieldType type)
    {
        switch (input_.byte() % 6) {
        case 1: {
            const std::vector<unsigned char> data = valueBytes(type);
            return trees::singleValue(type, data.empty() ? nullptr : data.data());
        }
        case 2:
            return trees::rangeValue(input_.word(), input_.word());
        case 3: {
            const std::u16string text = input_.text();
            return trees::listValue(text.c_str(), input_.word());
        }
        case 4:
            return trees::fieldValue(input_.text().c_str());
        case 5: {
            // Read in a statement of its own, because the order in which arguments are evaluated
            // is unspecified.
            const std::u16string first = input_.text();
            return trees::namedValue(first.c_str(), input_.text().c_str());
        }
        default:
            return makePropertyValue(type);
        }
    }

    fuzzing::FuzzInput& input_;
    // Declared before root_ and so destroyed after it: values in the tree may still refer to the
    // object.
    trees::CountingObject object_;
    std::vector<platform::GlobalHandle> blobs_;
    Owned<PropertyCollection> root_;
    // From the root to the current collection, not owned. Entries are held by pointer, so a
    // growing entry array does not move these collections.
    std::vector<PropertyCollection*> path_;
    bool copiesExactly_ = true;
};

bool matches(const char16_t* candidate, const std::u16string& name)
{
    return candidate && platform::collateNoCase(candidate, name.c_str()) == 0;
}

// Takes names and labels alike, as a search accepts either. Texts differing only in case stay
// separate, and empty ones are left out.
void collectNames(const PropertyCollection* collection, std::set<std::u16string>& names)
{
    if (!collection)
        return;
    for (const PropertyInfo* entry : entriesOf(collection->entries, collection->count)) {
        for (const char16_t* text : {entry->name, entry->displayName}) {
            if (text && *text)
                names.insert(text);
        }
        collectNames(entry->subProperties, names);
    }
}

// `present`: the name is somewhere in the tree.
void checkSearch(const PropertyCollection& root, const std::u16string& name, bool present)
{
    const auto entries = entriesOf(root.entries, root.count);
    const auto byName = std::find_if(entries.begin(), entries.end(), [&](auto* e) { return matches(e->name, name); });
    const auto byLabel =
        std::find_if(entries.begin(), entries.end(), [&](auto* e) { return matches(e->displayName, name); });
    // A name anywhere in the collection beats a label, even an earlier one: if entry 0 is labelled
    // Level and entry 1 is named Level, 1 is expected.
    const auto first = byName != entries.end() ? byName : byLabel;
    const int expected = first == entries.end() ? -1 : int(first - entries.begin());
    FUZZ_REQUIRE(root.indexOf(name.c_str()) == expected);
    FUZZ_REQUIRE(root.findDeep(name.c_str(), true) == (expected == -1 ? nullptr : entries[std::size_t(expected)]));

    // Found at some depth, the top level first.
    const PropertyInfo* deep = root.findDeep(name.c_str(), false);
    // Holds one way only: `present` comes from an exact comparison, while the search ignores case
    // and may find more.
    FUZZ_REQUIRE(deep || !present);
    FUZZ_REQUIRE(!deep || matches(deep->name, name) || matches(deep->displayName, name));
    FUZZ_REQUIRE(expected == -1 || deep == entries[std::size_t(expected)]);
    (void)root.textOf(name.c_str(), u"Data File");
}

// Every nested page's inputs, in order, without their own sub-properties.
void checkFlattened(const PropertyCollection& root, const std::u16string& key)
{
    const Owned<PropertyCollection> flat = makePropertyCollection();
    FUZZ_REQUIRE(root.collectTabProperties(*flat, key.c_str()));
    std::uint32_t expected = 0;
    for (const PropertyInfo* entry : entriesOf(root.entries, root.count)) {
        if (!entry->subProperties)
            continue;
        // Looked up below the entry, so a top-level entry bearing the key is no page itself. One
        // page counts per entry: pages of 2 and 3 inputs under two entries give 5.
        const PropertyInfo* page = entry->subProperties->findDeep(key.c_str(), false);
        if (page && page->subProperties)
            expected += page->subProperties->count;
    }
    FUZZ_REQUIRE(flat->count == expected);
    for (const PropertyInfo* input : entriesOf(flat->entries, flat->count))
        FUZZ_REQUIRE(input->subProperties == nullptr);
}

void checkTree(const PropertyCollection& root, bool copiesExactly, const std::u16string& key)
{
    const Owned<PropertyCollection> copy = fuzzing::faithfulCopy(root, copiesExactly);

    std::set<std::u16string> names;
    collectNames(&root, names);
    std::size_t searched = 0;
    for (const std::u16string& name : names) {
        if (searched++ == maxNamesSearched)
            break;
        checkSearch(root, name, true);
        checkSearch(*copy, name, true);
    }
    // The key may be missing from the tree, which also tests a search that finds nothing.
    checkSearch(root, key.empty() ? tabKey : key, names.count(key) != 0);
    checkFlattened(root, tabPropertiesKey);
    checkFlattened(*copy, key.empty() ? tabPropertiesKey : key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both counts are taken before anything is allocated, and compared after the inner block has
    // destroyed the builder and its blobs.
    const long blocksBefore = platform::outstandingBlocks();
    const long globalsBefore = platform::outstandingGlobalBlocks();
    {
        fuzzing::FuzzInput input(data, size);
        TreeBuilder builder(input);
        const std::u16string key = builder.name();
        builder.run();
        checkTree(builder.root(), builder.copiesExactly(), key);
        builder.releaseTree();
        // With the tree gone, one reference must remain; more means a value kept its own, fewer
        // that one was released twice.
        FUZZ_REQUIRE(builder.objectReferences() == 1);
    }
    FUZZ_REQUIRE(platform::outstandingBlocks() == blocksBefore);
    FUZZ_REQUIRE(platform::outstandingGlobalBlocks() == globalsBefore);
    return 0;
}
