// Building, copying and releasing property collections.
#include "platform/memory.h"
#include "properties/property_trees.h"
#include "support/allocation_failures.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

using testing::asText;
using testing::blocksOf;
using testing::collectionOf;
using testing::describe;
using testing::property;
using testing::richCollection;
using testing::textProperty;
using testing::withSubs;

TEST(PropertyCollection, StartsEmpty)
{
    const Owned<PropertyCollection> collection = makePropertyCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->size, sizeof(PropertyCollection));
    EXPECT_EQ(collection->count, 0u);
    EXPECT_EQ(collection->entries, nullptr);
}

TEST(PropertyCollection, AddAppendsDeepCopiesInOrder)
{
    const auto first = textProperty(u"First", u"one");
    // The second property carries a nested one, so the copy has to go below the top level.
    const auto second = withSubs(property(u"Second", u"Zweite"), {first.get()});
    // The raw pointers are only read: first and second stay owned here, and the collection holds
    // copies.
    const auto collection = collectionOf({first.get(), second.get()});

    ASSERT_EQ(collection->count, 2u);
    EXPECT_EQ(asText(collection->entries[0]->name), u"First");
    EXPECT_EQ(asText(collection->entries[1]->displayName), u"Zweite");
    // Equal names alone would also pass for a shallow copy. The addresses are therefore compared
    // for the record, its text and its value's payload.
    EXPECT_NE(collection->entries[0], first.get());
    EXPECT_NE(collection->entries[0]->name, first->name);
    EXPECT_NE(collection->entries[0]->value->payload, first->value->payload);
    // describe turns a tree into text, so equal descriptions with different addresses mean a true
    // copy.
    EXPECT_EQ(describe(collection->entries[1]->subProperties), describe(second->subProperties));
    EXPECT_NE(collection->entries[1]->subProperties, second->subProperties);
}

TEST(PropertyCollection, AddLeavesAnEmptySourceValueBehindAndACopyTakesIt)
{
    // Through add, a value that holds nothing is not copied: the new
    // property keeps an empty value of no type. A whole-collection copy
    // copies it like any other, type and kind included.
    auto typedEmpty = property(u"Typed");
    // The type is set on the property and on its value, because add keeps the first and drops the
    // second.
    typedEmpty->valueType = FT_STRING;
    typedEmpty->value->valueType = FT_STRING;
    auto rangeWithoutBounds = property(u"Range");
    rangeWithoutBounds->value->kind = ValueKind::Range;
    // The source is filled by hand, since add would drop the very types this test is about.
    Owned<PropertyCollection> source = makePropertyCollection();
    source->entries = allocatePointerArray<PropertyInfo>(2);
    source->count = 2;
    // release() hands each property over to the source, which frees it along with the array.
    source->entries[0] = typedEmpty.release();
    source->entries[1] = rangeWithoutBounds.release();

    const auto added = makePropertyCollection();
    ASSERT_TRUE(added->addAll(*source));
    const auto copied = copyPropertyCollection(source.get());

    // The same two entries appear once through addAll and once through the whole copy, and only
    // the copy keeps the value's type and kind.
    const struct {
        const char* row;
        const PropertyValue* value;
        ValueKind kind;
        FieldType type;
    } cases[] = {
        {"added typed empty value", added->entries[0]->value, ValueKind::Empty, FT_NONE},
        {"added range without bounds", added->entries[1]->value, ValueKind::Empty, FT_NONE},
        {"copied typed empty value", copied->entries[0]->value, ValueKind::Empty, FT_STRING},
        {"copied range without bounds", copied->entries[1]->value, ValueKind::Range, FT_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value->kind, c.kind) << c.row;
        EXPECT_EQ(c.value->valueType, c.type) << c.row;
        EXPECT_EQ(c.value->payload, nullptr) << c.row;
    }
    EXPECT_EQ(added->entries[0]->valueType, FT_STRING) << "the property's own type is copied";
}

TEST(PropertyCollection, AddAllAppendsEveryEntryEvenFromItself)
{
    const auto a = property(u"A");
    const auto b = property(u"B");
    const auto collection = collectionOf({a.get(), b.get()});
    const auto other = collectionOf({b.get()});
    EXPECT_TRUE(collection->addAll(*other));
    // The entry count must be taken before the first append: three entries are added to three,
    // giving six. A loop that followed the growing count would never end.
    EXPECT_TRUE(collection->addAll(*collection));
    ASSERT_EQ(collection->count, 6u);
    const char16_t* expected[] = {u"A", u"B", u"B", u"A", u"B", u"B"};
    for (std::uint32_t i = 0; i < collection->count; ++i)
        EXPECT_EQ(asText(collection->entries[i]->name), expected[i]) << "entry " << i;
}

TEST(PropertyCollection, AddNewMakesAPropertyOfTheParts)
{
    const std::uint32_t code = 11;
    const auto value = testing::singleValue(FT_UINT32, &code);
    const char16_t name[] = u"Create File...";
    const auto collection = makePropertyCollection();
    // No value is passed here, so the new property gets an empty one; the 7 ends up in
    // reservedWord.
    ASSERT_TRUE(collection->addNew(name, u"Datei anlegen...", nullptr, FT_STRING, 7, nullptr));
    ASSERT_TRUE(collection->addNew(u"PropInfo_UiControlType", nullptr, u"control", FT_UINT32, 0, value.get()));

    const PropertyInfo& button = *collection->entries[0];
    EXPECT_EQ(button.size, sizeof(PropertyInfo));
    EXPECT_EQ(asText(button.name), name);
    EXPECT_NE(button.name, name);
    EXPECT_EQ(asText(button.displayName), u"Datei anlegen...");
    EXPECT_EQ(button.description, nullptr);
    EXPECT_EQ(button.valueType, FT_STRING);
    EXPECT_EQ(button.reservedWord, 7u);
    EXPECT_EQ(button.value->kind, ValueKind::Empty);
    // This differs from add, which leaves an empty value with FT_NONE.
    EXPECT_EQ(button.value->valueType, FT_STRING) << "an empty value of the property's type";
    EXPECT_EQ(button.subProperties, nullptr);

    const PropertyInfo& control = *collection->entries[1];
    EXPECT_EQ(asText(control.description), u"control");
    EXPECT_EQ(control.value->kind, ValueKind::Single);
    // The value passed in is duplicated, so the caller keeps its own and the two can be freed
    // separately.
    EXPECT_NE(control.value->payload, value->payload);
    EXPECT_EQ(*static_cast<const std::uint32_t*>(control.value->payload), code);
}

TEST(PropertyCollection, CopySharesNoBlockWithItsSource)
{
    // The count is taken before the source exists, so the final comparison covers both trees.
    const long before = platform::outstandingBlocks();
    Owned<PropertyCollection> source = richCollection();
    // The text is kept apart from the tree, so it can still be compared after the source is gone.
    const std::u16string asBuilt = describe(source.get());

    Owned<PropertyCollection> copy = copyPropertyCollection(source.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(describe(copy.get()), asBuilt);
    const auto sourceBlocks = blocksOf(*source);
    const auto copyBlocks = blocksOf(*copy);
    // Without this check, a block missing from the copy would go unnoticed, as the loop below only
    // finds shared ones.
    EXPECT_EQ(copyBlocks.size(), sourceBlocks.size()) << "every block has its copy";
    for (const void* block : copyBlocks)
        EXPECT_EQ(sourceBlocks.count(block), 0u) << "block " << block << " is shared";

    // Both orders of release are tried: first the copy goes and the source must survive, then a
    // new copy must outlive the source.
    copy.reset();
    EXPECT_EQ(describe(source.get()), asBuilt) << "releasing the copy changed the source";
    copy = copyPropertyCollection(source.get());
    source.reset();
    EXPECT_EQ(describe(copy.get()), asBuilt) << "releasing the source changed the copy";
    copy.reset();
    EXPECT_EQ(platform::outstandingBlocks(), before);
}

TEST(PropertyCollection, CopyOfNothingIsEmpty)
{
    // As with the other copies, null is valid input and gives an empty object.
    const auto copy = copyPropertyCollection(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->count, 0u);
    EXPECT_EQ(copy->entries, nullptr);
}

TEST(PropertyCollection, CopyKeepsEntriesAHostLeftNullInPlace)
{
    Owned<PropertyCollection> source = makePropertyCollection();
    // Slot 0 is never assigned, so the test relies on the new array starting out with null
    // pointers.
    source->entries = allocatePointerArray<PropertyInfo>(2);
    source->count = 2;
    source->entries[1] = property(u"Second").release();
    // Dropping the null entry would shift "Second" to index 0 and change the positions the host
    // knows.
    const auto copy = copyPropertyCollection(source.get());
    ASSERT_EQ(copy->count, 2u);
    EXPECT_EQ(copy->entries[0], nullptr);
    EXPECT_EQ(asText(copy->entries[1]->name), u"Second");
}

TEST(PropertyCollection, FailedAddLeavesTheCollectionAsItWas)
{
    // The temporary property dies at the end of this statement, while the collection keeps its own
    // copy.
    const auto collection = collectionOf({property(u"Kept").get()});
    const auto source = richCollection();
    // This entry has nested properties, so adding it takes many allocations and can fail deep
    // inside the copy.
    const PropertyInfo& page = *source->entries[1];
    const std::u16string asBefore = describe(collection.get());
    // The address is remembered too, since a failed add must not even replace the array with a
    // larger one.
    PropertyInfo** const entriesBefore = collection->entries;

    // The helper repeats add with more allocations allowed until it succeeds, and calls the second
    // function after each failure with the number allowed.
    testing::firstSuccessUnderAllocationFailures([&] { return collection->add(page); },
                                                 [&](long allowed) {
                                                     EXPECT_EQ(collection->entries, entriesBefore)
                                                         << allowed << " allocations allowed";
                                                     EXPECT_EQ(describe(collection.get()), asBefore)
                                                         << allowed << " allocations allowed";
                                                 });
    // One entry was kept and only the last attempt added another, so any trace of a failed attempt
    // would raise this count.
    ASSERT_EQ(collection->count, 2u);
    EXPECT_EQ(describe(collection->entries[1]->subProperties), describe(page.subProperties));
}

TEST(PropertyCollection, FailedCopyGivesNothingAndLeaksNothing)
{
    // The source is built before any allocation is made to fail, so failures only hit the copy.
    const auto source = richCollection();
    const auto copy =
        testing::firstSuccessUnderAllocationFailures([&] { return copyPropertyCollection(source.get()); });
    EXPECT_EQ(describe(copy.get()), describe(source.get()));
}

TEST(PropertyCollection, ReleaseEmptiesTheCollection)
{
    const auto collection = richCollection();
    // This is the collection's own release, called through the pointer: it frees the contents, and
    // the collection itself can still be used.
    collection->release();
    EXPECT_EQ(collection->count, 0u);
    EXPECT_EQ(collection->entries, nullptr);
    collection->release(); // a second release finds nothing to free

    PropertyCollection countWithoutArray; // as a host might hand it over
    // With a count but no array, release must not walk the entries; it only resets the count.
    countWithoutArray.count = 3;
    countWithoutArray.release();
    EXPECT_EQ(countWithoutArray.count, 0u);
}

} // namespace
} // namespace fielddef
