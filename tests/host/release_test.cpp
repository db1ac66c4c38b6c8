// Giving records back: trees of records built in driver blocks, as the
// driver hands them over, freed through the release entry points. The
// fixture fails a test that leaves any driver block behind.
#include "driver/records/logon_info.h"
#include "driver/records/table_info.h"
#include "foundation/status.h"
#include "properties/field_info.h"
#include "properties/named_value_record.h"
#include "properties/property_collection.h"
#include "properties/property_value.h"
#include "support/host_test.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace fielddef {
namespace {

constexpr std::uint32_t ok = DbStatusOk;

class Release : public testing::HostTest {
protected:
    // A record with its defaults, in a driver block.
    template <class Record>
    Record* record()
    {
        void* block = driver.allocateBlock(sizeof(Record));
        EXPECT_NE(block, nullptr);
        // Constructed in place, so the members get their defaults. The memory stays the driver's
        // and must go back through it, never through delete.
        return new (block) Record{};
    }

    template <class Entry>
    Entry** array(std::size_t count)
    {
        auto** entries = static_cast<Entry**>(driver.allocateBlock(sizeof(Entry*) * count));
        // Slots start null, so a test makes a null entry simply by not filling it. A count of zero
        // still asks for a block, and the tests that count blocks include it.
        std::memset(entries, 0, sizeof(Entry*) * count);
        return entries;
    }

    char16_t* text(const char16_t* source)
    {
        // Two bytes a character and two for the terminator: "text" has four characters and takes
        // 10 bytes.
        const std::size_t bytes = 2 * std::char_traits<char16_t>::length(source) + 2;
        auto* copy = static_cast<char16_t*>(driver.allocateBlock(bytes));
        std::memcpy(copy, source, bytes);
        return copy;
    }

    // The value takes over the payload, which therefore has to be a driver block of its own; a
    // literal or a shared block would break the release.
    PropertyValue* single(FieldType type, void* payload)
    {
        auto* value = record<PropertyValue>();
        value->kind = ValueKind::Single;
        value->valueType = type;
        value->payload = payload;
        return value;
    }

    PropertyValue* number(std::uint32_t n)
    {
        // The number lives in a separate block behind the payload pointer, so one number costs two
        // blocks.
        auto* block = static_cast<std::uint32_t*>(driver.allocateBlock(sizeof n));
        *block = n;
        return single(FT_UINT32, block);
    }

    PropertyInfo* property(const char16_t* name, PropertyValue* value, PropertyCollection* subProperties = nullptr)
    {
        auto* made = record<PropertyInfo>();
        made->name = text(name);
        // A second copy of the same name, since the two texts are released separately; sharing one
        // block would free it twice.
        made->displayName = text(name);
        // Read from the value, which therefore must not be null here.
        made->valueType = value->valueType;
        made->value = value;
        made->subProperties = subProperties;
        return made;
    }

    PropertyCollection* collection(std::initializer_list<PropertyInfo*> entries)
    {
        auto* made = record<PropertyCollection>();
        made->count = std::uint32_t(entries.size());
        made->entries = array<PropertyInfo>(entries.size());
        std::size_t i = 0;
        for (PropertyInfo* entry : entries)
            made->entries[i++] = entry;
        return made;
    }

    // A dialog description: caption, and a page whose input property
    // carries attributes; one entry left null.
    PropertyCollection* dialog()
    {
        // Built from the innermost records outwards, since each collection needs its entries to
        // exist already.
        PropertyValue* const filter = single(FT_STRING, text(u"Field Definition Files|*.ttx|"));
        PropertyCollection* attributes = collection(
            {property(u"PropInfo_UiControlType", number(7)), property(u"PropInfo_FileBrowseFilter", filter)});
        // The null counts as an entry: the collection says two, and the release has to step over
        // the second.
        PropertyCollection* inputs = collection(
            {property(u"Field Definition File", single(FT_STRING, text(u"C:\\orders.ttx")), attributes), nullptr});
        PropertyCollection* page = collection({property(u"PropInfo_Tab", record<PropertyValue>()),
                                               property(u"PropInfo_TabProperties", record<PropertyValue>(), inputs)});
        return collection({property(u"PropInfo_DialogCaption", single(FT_STRING, text(u"Field Definitions Only"))),
                           property(u"Connection", record<PropertyValue>(), page)});
    }

    FieldInfo* field(const char16_t* name)
    {
        auto* made = record<FieldInfo>();
        made->name = text(name);
        made->text16 = text(u"sixteen");
        made->text24 = text(u"twenty-four");
        made->type = FT_STRING;
        made->length = 2 * 4 + 2;
        return made;
    }

    // A collection of the given entries whose records are left as the caller made them.
    PropertyCollection* collectionOf(std::size_t count, PropertyInfo* entry)
    {
        auto* made = record<PropertyCollection>();
        made->count = std::uint32_t(count);
        made->entries = array<PropertyInfo>(count);
        for (std::size_t i = 0; i < count; ++i)
            made->entries[i] = entry;
        return made;
    }

    // `levels` collections, each holding one property (no texts, no value)
    // that holds the next; three blocks a level.
    struct Chain {
        PropertyCollection* top = nullptr;
        std::vector<PropertyCollection*> levels; // levels[0] is the top
    };
    Chain chain(std::size_t levels)
    {
        Chain made;
        made.levels.resize(levels);
        PropertyCollection* inner = nullptr;
        for (std::size_t level = levels; level-- > 0;) {
            auto* holder = record<PropertyInfo>();
            holder->subProperties = inner;
            inner = collectionOf(1, holder);
            made.levels[level] = inner;
        }
        made.top = inner;
        return made;
    }

    // Frees the chain below `from` block by block, as the host must when
    // the driver leaves a part it will not walk.
    void freeChainFrom(PropertyCollection* from)
    {
        while (from) {
            PropertyInfo* holder = from->entries[0];
            PropertyCollection* next = holder->subProperties;
            for (void* block : {static_cast<void*>(holder), static_cast<void*>(from->entries), static_cast<void*>(from)})
                driver.call("DbFreeString", block);
            from = next;
        }
    }

    // One table is eleven blocks: the record, two names, four texts, the list's array with its two
    // texts, and block48. A member the release forgot would show up as a block left behind.
    TableInfo* table(const char16_t* name)
    {
        auto* made = record<TableInfo>();
        made->name = text(name);
        made->secondName = text(name);
        // Goes through the addresses of the members so that each receives its own copy of the
        // text.
        for (char16_t** owned : {&made->text8, &made->text28, &made->text36, &made->text44})
            *owned = text(u"text");
        made->listCount = 2;
        made->textList = array<char16_t>(2);
        made->textList[0] = text(u"first");
        made->textList[1] = text(u"second");
        made->block48 = driver.allocateBlock(12);
        return made;
    }
};

TEST_F(Release, EntryPointsAcceptNull)
{
    // A count of three with no array behind it: the release must look at the list pointer before
    // trusting the count.
    const std::uint32_t count = 3;
    EXPECT_EQ(driver.call("DbFreeLogonInfo", nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeTableInfo", nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeTableList", &count, nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeTableList", nullptr, nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeFieldList", 3, nullptr), ok);
    EXPECT_EQ(driver.call("DbFreePropertyCollection", nullptr), ok);
}

TEST_F(Release, LogonInfoFreesItsCollectionAndItsOwnBlock)
{
    auto* info = record<LogonInfo>();
    info->properties = dialog();
    // ownsExtraBlock is left at its default, and the test relies on that default meaning the
    // record owns the block.
    info->extraBlock = driver.allocateBlock(8);
    EXPECT_EQ(driver.call("DbFreeLogonInfo", info), ok);

    // A record whose collection pointer was never set must be releasable too.
    auto* withoutCollection = record<LogonInfo>();
    EXPECT_EQ(driver.call("DbFreeLogonInfo", withoutCollection), ok);
}

TEST_F(Release, LogonInfoLeavesABlockItDoesNotOwn)
{
    auto* info = record<LogonInfo>();
    info->properties = collection({});
    void* const notOwned = driver.allocateBlock(8);
    info->extraBlock = notOwned;
    info->ownsExtraBlock = 0;
    // Counted after the last allocation, so the difference below comes from the release alone.
    const long withBlock = driver.outstandingBlocks();
    EXPECT_EQ(driver.call("DbFreeLogonInfo", info), ok);
    EXPECT_EQ(driver.outstandingBlocks(), withBlock - 3) << "the record, its collection and the collection's array";
    // Still outstanding after the release, so the test gives it back itself; otherwise the fixture
    // would report it.
    EXPECT_EQ(driver.call("DbFreeString", notOwned), ok);
}

TEST_F(Release, PropertyCollectionFreesValuesOfEveryKind)
{
    // A range holds two complete values, so releasing it means releasing values within a value.
    auto* range = record<ValueRange>();
    range->first = number(1);
    range->second = number(9);
    auto* rangeValue = record<PropertyValue>();
    rangeValue->kind = ValueKind::Range;
    rangeValue->payload = range;

    auto* list = record<ValueList>();
    list->count = 3;
    // Three slots with the middle one left null: the release must go on past it to reach the text
    // in the third.
    list->entries = array<PropertyValue>(3);
    list->entries[0] = number(4);
    list->entries[2] = single(FT_STRING, text(u"listed"));
    auto* listValue = record<PropertyValue>();
    listValue->kind = ValueKind::List;
    listValue->payload = list;

    auto* fieldValue = record<PropertyValue>();
    fieldValue->kind = ValueKind::FieldDescriptor;
    fieldValue->payload = field(u"Amount");

    auto* named = record<NamedValueRecord>();
    named->firstText = text(u"first");
    named->secondText = text(u"second");
    // The nested value has its own payload, so the record cannot be released by freeing its two
    // texts alone.
    named->nestedValue = single(FT_STRING, text(u"nested"));
    auto* namedValue = record<PropertyValue>();
    namedValue->kind = ValueKind::NamedValue;
    namedValue->payload = named;

    PropertyCollection* properties = collection({property(u"Range", rangeValue), property(u"List", listValue),
                                                 property(u"Field", fieldValue), property(u"Named", namedValue)});
    // Gives one property both a range value and a subtree, so the two have to be released
    // together.
    properties->entries[0]->subProperties = dialog();
    EXPECT_EQ(driver.call("DbFreePropertyCollection", properties), ok);
}

TEST_F(Release, AValueOfAnUnknownKindKeepsItsPayload)
{
    void* const hostData = driver.allocateBlock(4);
    auto* unknown = record<PropertyValue>();
    // A kind the release does not know tells it nothing about what the payload points to, so the
    // pointer has to be left alone.
    unknown->kind = ValueKind(6);
    unknown->payload = hostData;
    PropertyCollection* const properties = collection({property(u"Unknown", unknown)});
    const long withData = driver.outstandingBlocks();
    EXPECT_EQ(driver.call("DbFreePropertyCollection", properties), ok);
    // One collection, one array, one property, two texts and one value make six.
    EXPECT_EQ(driver.outstandingBlocks(), withData - 6)
        << "the collection, its array, the property, its two texts and the value, but not the data";
    EXPECT_EQ(driver.call("DbFreeString", hostData), ok);
}

TEST_F(Release, TreesNestedPastTheLimitAreFreedDownToItAndNoFurther)
{
    // 100,000 levels would take a recursive release past the end of any
    // stack. The top 64 levels go, as deep as a logon would look; the
    // rest stays untouched for the host.
    constexpr std::size_t levels = 100000;
    constexpr std::size_t freedLevels = 64;
    for (const char* entryPoint : {"DbFreePropertyCollection", "DbFreeLogonInfo"}) {
        SCOPED_TRACE(entryPoint);
        const long before = driver.outstandingBlocks();
        const Chain tree = chain(levels);
        void* given = tree.top;
        if (std::string(entryPoint) == "DbFreeLogonInfo") {
            auto* info = record<LogonInfo>();
            info->properties = tree.top;
            given = info;
        }
        EXPECT_EQ(driver.call(entryPoint, given), ok);
        EXPECT_EQ(driver.outstandingBlocks() - before, long(3 * (levels - freedLevels)))
            << "the levels below the limit left alone, each above it freed once";
        freeChainFrom(tree.levels[freedLevels]);
    }
}

TEST_F(Release, RecordsMetAgainAreFreedOnce)
{
    // A host's edited tree: a collection inside itself, one property in
    // two entries, one value in two properties, one payload in two values.
    auto* ring = record<PropertyCollection>();
    PropertyInfo* const inside = property(u"Inside", number(1), ring);
    ring->count = 1;
    ring->entries = array<PropertyInfo>(1);
    ring->entries[0] = inside;

    PropertyInfo* const twice = property(u"Twice", number(2));
    PropertyValue* const shared = number(3);
    PropertyInfo* const first = property(u"First", shared);
    PropertyInfo* const second = property(u"Second", shared);
    PropertyValue* const original = single(FT_STRING, text(u"payload"));
    PropertyValue* const sameText = single(FT_STRING, original->payload);
    PropertyCollection* const tree = collection(
        {property(u"Ring", number(4), ring), twice, twice, first, second, property(u"Original", original),
         property(u"Same text", sameText), nullptr});

    for (const char* entryPoint : {"DbFreePropertyCollection", "DbFreeLogonInfo"}) {
        SCOPED_TRACE(entryPoint);
        if (std::string(entryPoint) == "DbFreePropertyCollection") {
            EXPECT_EQ(driver.call(entryPoint, tree), ok);
            continue;
        }
        // The same shapes again, under a logon record.
        auto* info = record<LogonInfo>();
        auto* again = record<PropertyCollection>();
        PropertyInfo* const holder = property(u"Again", number(5), again);
        again->count = 2;
        again->entries = array<PropertyInfo>(2);
        again->entries[0] = holder;
        again->entries[1] = holder;
        info->properties = again;
        EXPECT_EQ(driver.call(entryPoint, info), ok);
    }
    // The fixture finds every block freed; a record freed twice would have
    // ended the program or shown as a negative count.
}

TEST_F(Release, TableInfoFreesItsTextsListAndBlock)
{
    EXPECT_EQ(driver.call("DbFreeTableInfo", table(u"orders")), ok);
}

TEST_F(Release, TableListFreesItsRecords)
{
    TableInfo** list = array<TableInfo>(1);
    list[0] = table(u"orders");
    // The table list's count is passed by address, while DbFreeFieldList takes its count by value.
    const std::uint32_t count = 1;
    EXPECT_EQ(driver.call("DbFreeTableList", &count, list), ok);
}

TEST_F(Release, TableListWithoutCountFreesTheArrayAlone)
{
    TableInfo** list = array<TableInfo>(1);
    // Kept apart from the list, because the array that holds the pointer is gone after the
    // release.
    TableInfo* const orders = table(u"orders");
    list[0] = orders;
    const long withList = driver.outstandingBlocks();
    EXPECT_EQ(driver.call("DbFreeTableList", nullptr, list), ok);
    // Without a count the release cannot tell how many entries there are, so one block goes and
    // the table's own blocks remain.
    EXPECT_EQ(driver.outstandingBlocks(), withList - 1);
    EXPECT_EQ(driver.call("DbFreeTableInfo", orders), ok);
}

TEST_F(Release, FieldListFreesItsRecordsAndSkipsNullOnes)
{
    // Slot 1 stays null from array(), and the count of three includes it, so stopping at the first
    // null would leave "Customer" behind.
    FieldInfo** list = array<FieldInfo>(3);
    list[0] = field(u"Amount");
    list[2] = field(u"Customer");
    EXPECT_EQ(driver.call("DbFreeFieldList", 3, list), ok);
}

} // namespace
} // namespace fielddef
