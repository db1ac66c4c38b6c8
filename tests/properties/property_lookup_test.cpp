// Finding properties by name and display name, at one level and below.
#include "platform/memory.h"
#include "properties/property_trees.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

using testing::asText;
using testing::textOf;
using testing::collectionOf;
using testing::narrow;
using testing::property;
using testing::textProperty;
using testing::withSubs;

TEST(PropertyLookup, IndexOfTriesNamesBeforeDisplayNames)
{
    const auto server = property(u"Server", u"Data File"); // display name first ...
    const auto dataFile = property(u"Data File");        // ... the name later
    const auto unnamed = property(u"", u"Empty");
    const auto labelOnly = property(nullptr, u"Label");
    const auto collection = collectionOf({server.get(), dataFile.get(), unnamed.get(), labelOnly.get()});

    const struct {
        const char16_t* name;
        int index;
    } cases[] = {
        {u"Data File", 1}, // a name anywhere wins over an earlier display name
        {u"data file", 1}, // case is ignored
        {u"SERVER", 0},
        {u"Label", 3},     // an entry without a name is still found by its label
        {u"Empty", 2},
        {u"", -1},         // even though one entry has an empty name
        {nullptr, -1},
        {u"Missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collection->indexOf(c.name), c.index) << narrow(c.name);

    const auto labelled = collectionOf({server.get()});
    EXPECT_EQ(labelled->indexOf(u"Data File"), 0) << "found by its display name when no name matches";
}

TEST(PropertyLookup, IndexOfWithAlternateTriesTheSecondNameOnlyWhenItDiffers)
{
    const auto server = property(u"Server");
    const auto dataFile = property(u"Data File");
    const auto collection = collectionOf({server.get(), dataFile.get()});

    const struct {
        const char16_t* name;
        const char16_t* alternate;
        int index;
    } cases[] = {
        {u"Missing", u"Server", 0},
        {u"Data File", u"Server", 1}, // the first name found: the alternate is not looked at
        {nullptr, u"Server", 0},
        {u"", u"Server", 0},
        {u"Missing", u"", -1},
        {u"Missing", nullptr, -1},
        {u"missing", u"MISSING", -1}, // the same name in other letters: one search
        {u"server", u"SERVER", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collection->indexOf(c.name, c.alternate), c.index) << narrow(c.name) << " / " << narrow(c.alternate);
        PropertyInfo* const expected = c.index == -1 ? nullptr : collection->entries[c.index];
        EXPECT_EQ(collection->find(c.name, c.alternate), expected) << narrow(c.name) << " / " << narrow(c.alternate);
    }
}

TEST(PropertyLookup, EntriesAHostLeftOutAreSkipped)
{
    // As a host may hand a collection over: a null entry, an entry without texts.
    Owned<PropertyCollection> collection = makePropertyCollection();
    collection->entries = allocatePointerArray<PropertyInfo>(3);
    collection->count = 3;
    collection->entries[1] = makePropertyInfo().release();
    collection->entries[2] = property(u"Named").release();
    EXPECT_EQ(collection->indexOf(u"Named"), 2);
    EXPECT_EQ(collection->findDeep(u"Other", false), nullptr);

    PropertyCollection countWithoutArray;
    countWithoutArray.count = 4;
    EXPECT_EQ(countWithoutArray.indexOf(u"Named"), -1);
    EXPECT_EQ(countWithoutArray.findDeep(u"Named", false), nullptr);
    EXPECT_TRUE(textOf(countWithoutArray.textOf(u"Named")).empty());
}

TEST(PropertyLookup, FindDeepPrefersAMatchAtALevelToAnythingBelowIt)
{
    const auto key = property(u"Key");
    const auto deepKey = property(u"Key", u"deep");
    const auto holder = withSubs(property(u"Holder"), {deepKey.get()});
    const auto other = property(u"Other");
    // The nested match comes first in entry order; the top-level one still wins.
    const auto topWins = collectionOf({holder.get(), other.get(), key.get()});
    ASSERT_NE(topWins->findDeep(u"Key", false), nullptr);
    EXPECT_EQ(topWins->findDeep(u"Key", false), topWins->entries[2]);
    EXPECT_EQ(topWins->findDeep(u"Key", true), topWins->entries[2]);

    // Depth first: the first subtree is searched whole before the next, and
    // within it a match at its own level before its children.
    const auto target = property(u"Target", u"grandchild");
    const auto sibling = property(u"Target", u"child");
    const auto middle = withSubs(property(u"Middle"), {target.get()});
    const auto first = withSubs(property(u"First"), {middle.get(), sibling.get()});
    const auto second = withSubs(property(u"Second"), {target.get()});
    const auto tree = collectionOf({first.get(), second.get()});

    const PropertyInfo* found = tree->findDeep(u"target", false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(asText(found->displayName), u"child");
    EXPECT_EQ(found, tree->entries[0]->subProperties->entries[1]);
    EXPECT_EQ(tree->findDeep(u"Target", true), nullptr) << "the current level only";
    EXPECT_EQ(tree->findDeep(u"", false), nullptr);
    EXPECT_EQ(tree->findDeep(nullptr, false), nullptr);
}

// What collectTabProperties gathered, as names.
std::u16string namesOf(const PropertyCollection& collection)
{
    std::u16string names;
    for (std::uint32_t i = 0; i < collection.count; ++i)
        names += (i ? u"," : u"") + asText(collection.entries[i]->name);
    return names;
}

class TabProperties : public ::testing::Test {
protected:
    // A page as a dialog description holds it: a tab marker, then the input
    // properties under the tab-properties key, each with an attribute.
    Owned<PropertyInfo> page(const char16_t* title, const PropertyInfo& firstInput, const PropertyInfo& secondInput)
    {
        const auto tab = property(u"PropInfo_Tab");
        const auto inputs = withSubs(property(u"PropInfo_TabProperties"), {&firstInput, &secondInput});
        return withSubs(property(title), {tab.get(), inputs.get()});
    }

    const Owned<PropertyInfo> attribute = property(u"PropInfo_UiControlType");
    const Owned<PropertyInfo> file = withSubs(textProperty(u"File", u"orders.ttx"), {attribute.get()});
    const Owned<PropertyInfo> button = withSubs(property(u"Button"), {attribute.get()});
    const Owned<PropertyInfo> user = withSubs(textProperty(u"User", u"me"), {attribute.get()});
    const Owned<PropertyInfo> password = property(u"Password");
    const Owned<PropertyInfo> caption = textProperty(u"PropInfo_DialogCaption", u"Caption");
    const Owned<PropertyCollection> target = makePropertyCollection();
};

TEST_F(TabProperties, NoPageGivesNothing)
{
    const auto plain = withSubs(property(u"Plain"), {file.get()});
    const auto flat = collectionOf({caption.get(), file.get(), plain.get()});
    EXPECT_TRUE(flat->collectTabProperties(*target, u"PropInfo_TabProperties"));
    EXPECT_EQ(target->count, 0u);
    EXPECT_EQ(target->entries, nullptr);
}

TEST_F(TabProperties, OnePageGivesItsInputsWithoutAttributes)
{
    const auto connection = page(u"Connection", *file, *button);
    const auto dialog = collectionOf({caption.get(), connection.get()});
    EXPECT_TRUE(dialog->collectTabProperties(*target, u"propinfo_tabproperties"));
    EXPECT_EQ(namesOf(*target), u"File,Button");
    for (std::uint32_t i = 0; i < target->count; ++i)
        EXPECT_EQ(target->entries[i]->subProperties, nullptr) << "entry " << i << " kept its attributes";
    EXPECT_EQ(target->entries[0]->valueType, FT_STRING);
    EXPECT_EQ(textOf(target->textOf(u"File")), u"orders.ttx");
    EXPECT_NE(target->entries[0]->value->payload, dialog->findDeep(u"File", false)->value->payload);
}

TEST_F(TabProperties, TwoPagesGiveTheFirstPagesInputsThenTheSeconds)
{
    const auto connection = page(u"Connection", *file, *button);
    const auto login = page(u"Login", *user, *password);
    const auto dialog = collectionOf({caption.get(), connection.get(), login.get()});
    EXPECT_TRUE(dialog->collectTabProperties(*target, u"PropInfo_TabProperties"));
    EXPECT_EQ(namesOf(*target), u"File,Button,User,Password");
}

TEST_F(TabProperties, CollectingIntoTheSearchedTreeAppendsOnlyWhatWasThere)
{
    const auto connection = page(u"Connection", *file, *button);
    const auto dialog = collectionOf({connection.get(), caption.get()});
    // Into the dialog itself, and into the page's own inputs, both of which
    // the search walks while they grow.
    EXPECT_TRUE(dialog->collectTabProperties(*dialog, u"PropInfo_TabProperties"));
    EXPECT_EQ(namesOf(*dialog), u"Connection,PropInfo_DialogCaption,File,Button");
    PropertyCollection& inputs = *dialog->findDeep(u"PropInfo_TabProperties", false)->subProperties;
    EXPECT_TRUE(dialog->collectTabProperties(inputs, u"PropInfo_TabProperties"));
    EXPECT_EQ(namesOf(inputs), u"File,Button,File,Button");
}

TEST(PropertyLookup, TextOfGivesTheValueTextOfTheFoundProperty)
{
    const auto file = textProperty(u"Field Definition File", u"C:\\orders.ttx");
    const auto unset = property(u"Unset");
    const auto collection = collectionOf({file.get(), unset.get()});

    EXPECT_EQ(textOf(collection->textOf(u"Missing", u"field definition file")), u"C:\\orders.ttx");
    EXPECT_EQ(textOf(collection->textOf(u"Unset")), u"");
    EXPECT_EQ(textOf(collection->textOf(u"Missing")), u"");
    EXPECT_EQ(textOf(collection->textOf(nullptr)), u"");
}

} // namespace
} // namespace fielddef
