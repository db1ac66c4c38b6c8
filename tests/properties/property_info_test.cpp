// A property's own operations: nested properties, value and text.
#include "platform/memory.h"
#include "properties/property_trees.h"
#include "support/allocation_failures.h"

#include <gtest/gtest.h>

namespace fielddef {
namespace {

using testing::asText;
using testing::textOf;
using testing::describe;
using testing::property;
using testing::textProperty;

TEST(PropertyInfo, StartsWithAnEmptyValueAndNothingElse)
{
    const auto made = makePropertyInfo();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->size, sizeof(PropertyInfo));
    EXPECT_EQ(made->name, nullptr);
    EXPECT_EQ(made->displayName, nullptr);
    EXPECT_EQ(made->description, nullptr);
    EXPECT_EQ(made->valueType, FT_NONE);
    // Unlike the other pointers, the value is never null in a property made this way; it is a
    // record of kind Empty.
    ASSERT_NE(made->value, nullptr);
    EXPECT_EQ(made->value->kind, ValueKind::Empty);
    EXPECT_EQ(made->value->valueType, FT_NONE);
    EXPECT_EQ(made->reservedWord, 0u);
    EXPECT_EQ(made->subProperties, nullptr);
}

TEST(PropertyInfo, AddSubPropertyMakesTheNestedCollectionOnFirstUse)
{
    const auto parent = property(u"Parent");
    // A null child counts as success and must not create an empty nested collection.
    EXPECT_EQ(parent->addSubProperty(nullptr), DbStatusOk);
    EXPECT_EQ(parent->subProperties, nullptr) << "nothing to add, nothing made";

    const auto first = property(u"First");
    const auto second = property(u"Second");
    EXPECT_EQ(parent->addSubProperty(first.get()), DbStatusOk);
    EXPECT_EQ(parent->addSubProperty(second.get()), DbStatusOk);
    ASSERT_NE(parent->subProperties, nullptr);
    ASSERT_EQ(parent->subProperties->count, 2u);
    EXPECT_EQ(asText(parent->subProperties->entries[1]->name), u"Second");
    EXPECT_NE(parent->subProperties->entries[0], first.get());

    // The parent is copied before it grows, so the copy at index 2 holds the two earlier children
    // and not itself.
    EXPECT_EQ(parent->addSubProperty(parent.get()), DbStatusOk) << "a copy of itself as it was";
    EXPECT_EQ(parent->subProperties->entries[2]->subProperties->count, 2u);
}

TEST(PropertyInfo, FailedAddSubPropertyLeavesThePropertyAsItWas)
{
    const auto child = textProperty(u"Child", u"value");
    // Without nested properties, a failed call must also undo the collection it just made; with
    // them, the existing one must stay as it was.
    for (const bool hadSubProperties : {false, true}) {
        const auto parent = property(u"Parent");
        if (hadSubProperties) {
            ASSERT_EQ(parent->addSubProperty(child.get()), DbStatusOk);
        }
        // In the first round this pointer is null, which describe accepts.
        const std::u16string asBefore = describe(parent->subProperties);
        // The helper only sees success or failure, so the status is kept outside for the failure
        // check to read.
        DbStatus status = DbStatusOk;
        testing::firstSuccessUnderAllocationFailures(
            [&] { return (status = parent->addSubProperty(child.get())) == DbStatusOk; },
            [&](long allowed) {
                EXPECT_EQ(status, DbStatusOutOfMemory) << allowed << " allocations allowed";
                EXPECT_EQ(describe(parent->subProperties), asBefore) << allowed << " allocations allowed";
            });
    }
}

TEST(PropertyInfo, SetValueStoresACopyOfThePropertysType)
{
    const std::uint32_t code = 7;
    const auto control = property(u"PropInfo_UiControlType");
    // The type must be set before the value, because setValue takes it from the property to know
    // what the pointer refers to.
    control->valueType = FT_UINT32;
    ASSERT_EQ(control->setValue(&code), DbStatusOk);
    EXPECT_EQ(control->value->kind, ValueKind::Single);
    EXPECT_EQ(control->value->valueType, FT_UINT32);
    EXPECT_NE(control->value->payload, &code);
    EXPECT_EQ(textOf(control->valueText()), u"7");

    // A host-made property may come without a value record.
    PropertyInfo bare;
    bare.valueType = FT_UINT32;
    EXPECT_EQ(textOf(bare.valueText()), u"");
    // setValue makes the missing value record itself, so the caller need not check for one.
    ASSERT_EQ(bare.setValue(&code), DbStatusOk);
    ASSERT_NE(bare.value, nullptr);
    EXPECT_EQ(textOf(bare.valueText()), u"7");
    // The record is a plain local with no owning pointer, so its value is freed by an explicit
    // call.
    bare.release();
    EXPECT_EQ(bare.value, nullptr);
}

TEST(PropertyInfo, SetTextOnlyForATextProperty)
{
    const auto file = textProperty(u"Field Definition File", u"first.ttx");
    EXPECT_EQ(file->setText(u"second.ttx"), DbStatusOk);
    EXPECT_EQ(textOf(file->valueText()), u"second.ttx");
    // Null text is not an error: it empties the value.
    EXPECT_EQ(file->setText(nullptr), DbStatusOk);
    EXPECT_EQ(file->value->kind, ValueKind::Empty);

    const std::uint32_t code = 1;
    const auto handler = property(u"PropInfo_RequestHandler");
    handler->valueType = FT_UINT32;
    ASSERT_EQ(handler->setValue(&code), DbStatusOk);
    // Comparing the address shows that a refused setText leaves the old block in place, rather
    // than putting back an equal one.
    const void* const payload = handler->value->payload;
    // The text would read as a number, but it is still refused because the property's type is not
    // text.
    EXPECT_EQ(handler->setText(u"2"), DbStatusFailed);
    EXPECT_EQ(handler->value->payload, payload);
    EXPECT_EQ(textOf(handler->valueText()), u"1");
}

TEST(PropertyInfo, ReleaseFreesEverythingAndForgetsIt)
{
    auto parent = textProperty(u"Parent", u"value");
    parent->displayName = platform::allocateTextCopy(u"Label");
    parent->description = platform::allocateTextCopy(u"Text");
    // Adding the parent to itself gives release a nested tree with its own texts and value to
    // free.
    ASSERT_EQ(parent->addSubProperty(parent.get()), DbStatusOk);
    // This frees what the property holds but not the property, so the fields below can still be
    // read.
    parent->release();
    EXPECT_EQ(parent->name, nullptr);
    EXPECT_EQ(parent->displayName, nullptr);
    EXPECT_EQ(parent->description, nullptr);
    // After release even the value record is gone, whereas a newly made property has an empty one.
    EXPECT_EQ(parent->value, nullptr);
    EXPECT_EQ(parent->subProperties, nullptr);
}

} // namespace
} // namespace fielddef
