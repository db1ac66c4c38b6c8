/*
 * Builds property trees from driver-allocator blocks, renders them as text and gathers the blocks
 * they consist of. A part made on its own is released into its parent's raw pointer, so the
 * outermost Owned record holds the whole tree; properties added to another property or to a
 * collection are copied and stay the caller's. The describe and collectBlocks overloads walk a
 * tree recursively without looking for rings, so it must contain none. Tests combine the two:
 * equal descriptions show equal content, and disjoint block sets show that a copy shares nothing.
 */
#include "properties/property_trees.h"

#include "platform/memory.h"
#include "properties/field_info.h"
#include "properties/named_value_record.h"

#include <gtest/gtest.h>

namespace fielddef::testing {

Owned<PropertyInfo> property(const char16_t* name, const char16_t* displayName)
{
    Owned<PropertyInfo> made = makePropertyInfo();
    made->name = platform::allocateTextCopy(name);
    made->displayName = platform::allocateTextCopy(displayName);
    return made;
}

Owned<PropertyInfo> textProperty(const char16_t* name, const char16_t* value)
{
    Owned<PropertyInfo> made = property(name);
    made->valueType = FT_STRING;
    // EXPECT and not ASSERT, here and in the other builders: GoogleTest allows ASSERT only in
    // functions that return void. A failed step is recorded and the building goes on.
    EXPECT_EQ(made->setText(value), DbStatusOk);
    return made;
}

Owned<PropertyInfo> withSubs(Owned<PropertyInfo> parent, std::initializer_list<const PropertyInfo*> children)
{
    for (const PropertyInfo* child : children)
        EXPECT_EQ(parent->addSubProperty(child), DbStatusOk);
    return parent;
}

Owned<PropertyCollection> collectionOf(std::initializer_list<const PropertyInfo*> entries)
{
    Owned<PropertyCollection> collection = makePropertyCollection();
    // Entries must not be null, since each one is dereferenced.
    for (const PropertyInfo* entry : entries)
        EXPECT_TRUE(collection->add(*entry));
    return collection;
}

Owned<PropertyValue> singleValue(FieldType type, const void* data)
{
    Owned<PropertyValue> value = makePropertyValue(type);
    // The cast only satisfies the parameter type: with `true`, store copies the data and the
    // caller keeps its own. `data` must point to what `type` has in memory, such as the first
    // character for FT_STRING or a std::uint32_t for FT_UINT32.
    EXPECT_EQ(value->store(type, const_cast<void*>(data), true), DbStatusOk);
    return value;
}

Owned<PropertyValue> rangeValue(std::uint32_t low, std::uint32_t high)
{
    Owned<PropertyValue> value = makePropertyValue(FT_UINT32);
    Owned<ValueRange> range = allocateRecord<ValueRange>();
    range->first = singleValue(FT_UINT32, &low).release();
    // The two words differ so that a copy which drops or swaps them gets another description.
    range->firstWord = 0x11;
    range->second = singleValue(FT_UINT32, &high).release();
    range->secondWord = 0x22;
    // Kind and payload have to change together, since readers cast the payload to the record type
    // that the kind stands for.
    value->kind = ValueKind::Range;
    value->payload = range.release();
    return value;
}

Owned<PropertyValue> listValue(const char16_t* text, std::uint32_t number)
{
    Owned<PropertyValue> value = makePropertyValue(FT_NONE);
    Owned<ValueList> list = allocateRecord<ValueList>();
    // The array has to start out null: entry 1 is not written below, and describe and
    // collectBlocks would follow a stray pointer there.
    list->entries = allocatePointerArray<PropertyValue>(3);
    list->count = 3;
    list->entries[0] = singleValue(FT_STRING, text).release();
    list->entries[2] = singleValue(FT_UINT32, &number).release(); // entry 1 left null
    value->kind = ValueKind::List;
    value->payload = list.release();
    return value;
}

Owned<PropertyValue> fieldValue(const char16_t* name)
{
    Owned<PropertyValue> value = makePropertyValue(FT_NONE);
    Owned<FieldInfo> field = copyFieldInfo(nullptr);
    field->name = platform::allocateTextCopy(name);
    field->text16 = platform::allocateTextCopy(u"sixteen");
    field->type = FT_STRING;
    field->length = 22;
    value->kind = ValueKind::FieldDescriptor;
    value->payload = field.release();
    return value;
}

Owned<PropertyValue> namedValue(const char16_t* firstText, const char16_t* nestedText)
{
    Owned<PropertyValue> value = makePropertyValue(FT_NONE);
    Owned<NamedValueRecord> named = copyNamedValueRecord(nullptr);
    named->firstText = platform::allocateTextCopy(firstText);
    named->secondText = platform::allocateTextCopy(u"second");
    named->valueType = FT_STRING;
    named->nestedValue = singleValue(FT_STRING, nestedText).release();
    value->kind = ValueKind::NamedValue;
    value->payload = named.release();
    return value;
}

Owned<PropertyCollection> richCollection()
{
    const std::uint32_t fileControl = 7;
    // The tree is built from the innermost property outwards, because adding a child copies it and
    // later changes to the child would not reach the tree. The result nests four collections: the
    // top one, then those of page, inputs and file.
    const auto controlType = property(u"PropInfo_UiControlType");
    controlType->valueType = FT_UINT32;
    EXPECT_EQ(controlType->setValue(&fileControl), DbStatusOk);
    const auto file = withSubs(textProperty(u"Field Definition File", u"C:\\orders.ttx"), {controlType.get()});
    const auto inputs = withSubs(property(u"PropInfo_TabProperties"), {file.get()});
    const auto tab = property(u"PropInfo_Tab");
    auto page = withSubs(property(u"Connection", u"Verbindung"), {tab.get(), inputs.get()});
    page->description = platform::allocateTextCopy(u"Please enter connection information...");
    // Like the description, this must be set before collectionOf copies the page. It is not zero,
    // so a copy that loses it is noticed.
    page->reservedWord = 0x5a5a;

    const auto caption = textProperty(u"PropInfo_DialogCaption", u"Field Definitions Only");
    Owned<PropertyCollection> collection = collectionOf({caption.get(), page.get()});
    // These values are released when the function returns, so the collection has to hold copies of
    // them.
    const Owned<PropertyValue> values[] = {rangeValue(1, 9), listValue(u"listed", 42), fieldValue(u"Amount"),
                                           namedValue(u"first", u"nested")};
    for (const auto& value : values)
        EXPECT_TRUE(collection->addNew(u"Typed", u"Label", u"Description", value->valueType, 3, value.get()));
    return collection;
}

// Writes kind and type as numbers, then the content by kind, calling itself for nested values. For
// rangeValue(1, 9) the bounds appear as "1" and "9", each after its own kind and type, followed by
// words 11,22 in base 16.
std::u16string describe(const PropertyValue* value)
{
    if (!value)
        return u"no value";
    std::u16string text = u"kind " + textOf(NumberToText(std::int32_t(value->kind), 10)) + u" type "
                          + textOf(NumberToText(value->valueType, 10));
    switch (value->kind) {
    case ValueKind::Single:
        return text + u" \"" + textOf(value->toText()) + u"\"";
    case ValueKind::Range:
        if (const auto* range = static_cast<const ValueRange*>(value->payload))
            return text + u" from " + describe(range->first) + u" to " + describe(range->second) + u" words "
                   + textOf(UnsignedToText(range->firstWord, 16)) + u","
                   + textOf(UnsignedToText(range->secondWord, 16));
        break;
    case ValueKind::List:
        if (const auto* list = static_cast<const ValueList*>(value->payload)) {
            text += u" of";
            for (const PropertyValue* entry : entriesOf(list->entries, list->count))
                text += u" (" + (entry ? describe(entry) : u"null") + u")";
            return text;
        }
        break;
    case ValueKind::FieldDescriptor:
        // Members that are not printed can differ without the descriptions differing, so a member
        // whose copying matters has to appear here.
        if (const auto* field = static_cast<const FieldInfo*>(value->payload))
            return text + u" field " + asText(field->name) + u"/" + asText(field->text16) + u" "
                   + textOf(NumberToText(field->type, 10)) + u"," + textOf(NumberToText(field->length, 10));
        break;
    case ValueKind::NamedValue:
        if (const auto* named = static_cast<const NamedValueRecord*>(value->payload))
            return text + u" named " + asText(named->firstText) + u"/" + asText(named->secondText) + u" holding "
                   + describe(named->nestedValue);
        break;
    default:
        break;
    }
    // A compound kind without a payload leaves the switch and arrives here with nothing added. An
    // empty or unknown kind that does have a payload gets just this remark, as its content cannot
    // be interpreted.
    return text + (value->payload ? u" with payload" : u"");
}

std::u16string describe(const PropertyCollection* collection)
{
    // "none" here and "[]" for a collection without entries keep the two cases apart.
    if (!collection)
        return u"none";
    std::u16string text = u"[";
    for (const PropertyInfo* entry : entriesOf(collection->entries, collection->count)) {
        if (!entry) {
            text += u"null; ";
            continue;
        }
        text += asText(entry->name) + u"|" + asText(entry->displayName) + u"|" + asText(entry->description) + u" type "
                + textOf(NumberToText(entry->valueType, 10)) + u" word "
                + textOf(UnsignedToText(entry->reservedWord, 16)) + u": " + describe(entry->value) + u" "
                + describe(entry->subProperties) + u"; ";
    }
    return text + u"]";
}

namespace {

void collectBlocks(const PropertyValue* value, std::set<const void*>& blocks);

void collectBlocks(const PropertyCollection* collection, std::set<const void*>& blocks)
{
    if (!collection)
        return;
    blocks.insert(collection);
    blocks.insert(collection->entries);
    for (const PropertyInfo* entry : entriesOf(collection->entries, collection->count)) {
        if (!entry)
            continue;
        blocks.insert({entry, entry->name, entry->displayName, entry->description});
        collectBlocks(entry->value, blocks);
        collectBlocks(entry->subProperties, blocks);
    }
}

void collectBlocks(const PropertyValue* value, std::set<const void*>& blocks)
{
    if (!value)
        return;
    // The payload is recorded before the kind is looked at, so that of a single or unknown kind
    // counts too; the cases add what lies behind it. rangeValue gives six blocks: the value, its
    // ValueRange, and two bounds with a payload each. listValue gives seven, its entry array
    // included.
    blocks.insert({value, value->payload});
    switch (value->kind) {
    case ValueKind::Range:
        if (const auto* range = static_cast<const ValueRange*>(value->payload)) {
            collectBlocks(range->first, blocks);
            collectBlocks(range->second, blocks);
        }
        break;
    case ValueKind::List:
        if (const auto* list = static_cast<const ValueList*>(value->payload)) {
            blocks.insert(list->entries);
            for (const PropertyValue* entry : entriesOf(list->entries, list->count))
                collectBlocks(entry, blocks);
        }
        break;
    case ValueKind::FieldDescriptor:
        if (const auto* field = static_cast<const FieldInfo*>(value->payload))
            blocks.insert({field->name, field->text16, field->text24});
        break;
    case ValueKind::NamedValue:
        if (const auto* named = static_cast<const NamedValueRecord*>(value->payload)) {
            blocks.insert({named->firstText, named->secondText});
            collectBlocks(named->nestedValue, blocks);
        }
        break;
    default:
        break;
    }
}

} // namespace

std::set<const void*> blocksOf(const PropertyCollection& collection)
{
    std::set<const void*> blocks;
    collectBlocks(&collection, blocks);
    // The walk inserts null pointers unfiltered. Left in, null would stand in both sets of a
    // comparison and look like a shared block.
    blocks.erase(nullptr);
    return blocks;
}

std::set<const void*> blocksOf(const PropertyValue& value)
{
    std::set<const void*> blocks;
    collectBlocks(&value, blocks);
    blocks.erase(nullptr);
    return blocks;
}

std::u16string asText(const char16_t* text) { return text ? std::u16string(text) : u"(null)"; }

std::string narrow(const char16_t* text)
{
    std::string ascii;
    // A null text ends the loop at once. Each UTF-16 code unit from 0x80 up becomes one '?', so a
    // surrogate pair becomes two.
    for (const char16_t* c = text; c && *c; ++c)
        ascii.push_back(*c < 0x80 ? char(*c) : '?');
    return text ? ascii : "(null)";
}

} // namespace fielddef::testing
