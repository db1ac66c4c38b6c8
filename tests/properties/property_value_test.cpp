// Storing, copying, releasing and rendering property values of every kind.
#include "platform/memory.h"
#include "properties/field_info.h"
#include "properties/named_value_record.h"
#include "properties/property_trees.h"
#include "support/allocation_failures.h"

#include <gtest/gtest.h>

#include <functional>

namespace fielddef {
namespace {

using testing::asText;
using testing::textOf;
using testing::blocksOf;
using testing::describe;
using testing::singleValue;

TEST(PropertyValue, StartsEmptyOfItsType)
{
    const auto value = makePropertyValue(FT_STRING);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->size, sizeof(PropertyValue));
    EXPECT_EQ(value->kind, ValueKind::Empty);
    EXPECT_EQ(value->valueType, FT_STRING);
    EXPECT_EQ(value->payload, nullptr);
}

TEST(PropertyValue, StoreCopiesOrTakesOver)
{
    // One value goes through all the stores below, each starting from what the previous one left
    // behind, so the order of the steps matters.
    const auto value = makePropertyValue(FT_NONE);
    const char16_t text[] = u"C:\\orders.ttx";
    ASSERT_EQ(value->store(FT_STRING, const_cast<char16_t*>(text), true), DbStatusOk);
    EXPECT_EQ(value->kind, ValueKind::Single);
    EXPECT_EQ(value->valueType, FT_STRING);
    EXPECT_NE(value->payload, text);
    EXPECT_EQ(asText(static_cast<const char16_t*>(value->payload)), text);

    // With `false` the value takes over this very block and releases it later, so it has to come
    // from the driver allocator and the test must not free it.
    char16_t* handedOver = platform::allocateTextCopy(u"mine now");
    ASSERT_EQ(value->store(FT_STRING, handedOver, false), DbStatusOk);
    EXPECT_EQ(value->payload, handedOver);

    // Storing a part of the present value copies it before the old one goes.
    ASSERT_EQ(value->store(FT_STRING, value->payload, true), DbStatusOk);
    EXPECT_EQ(asText(static_cast<const char16_t*>(value->payload)), u"mine now");

    // Null data empties the value but still gives it the type passed in.
    ASSERT_EQ(value->store(FT_UINT32, nullptr, true), DbStatusOk);
    EXPECT_EQ(value->kind, ValueKind::Empty);
    EXPECT_EQ(value->valueType, FT_UINT32);
    EXPECT_EQ(value->payload, nullptr);

    const std::uint32_t number = 5;
    ASSERT_EQ(value->store(FT_NONE, const_cast<std::uint32_t*>(&number), true), DbStatusOk);
    EXPECT_EQ(value->kind, ValueKind::Empty) << "a type without a memory form keeps nothing";
}

TEST(PropertyValue, StoreReportsACopyThatCannotBeMade)
{
    const auto value = singleValue(FT_STRING, u"old");
    // Allocations fail from here until the failure is cleared. The check in between is an EXPECT,
    // because a failing ASSERT would leave the test at once and keep the failure switched on for
    // the tests after it.
    platform::failAllocationsAfter(0);
    EXPECT_EQ(value->store(FT_STRING, const_cast<char16_t*>(u"new"), true), DbStatusOutOfMemory);
    platform::clearAllocationFailure();
    // The old text does not survive the failed store: the value ends up empty.
    EXPECT_EQ(value->kind, ValueKind::Empty);
    EXPECT_EQ(value->payload, nullptr);
}

// A value of each kind as a host or the driver may hold it, and what a copy
// of it must look like.
struct KindCase {
    const char* row;
    // A factory and not a finished value, so each test gets a fresh one that it may change or
    // release, and no property value is allocated while the table is being initialised.
    std::function<Owned<PropertyValue>()> make;
};

const KindCase kindCases[] = {
    {"empty of a type", [] { return makePropertyValue(FT_STRING); }},
    {"single text", [] { return singleValue(FT_STRING, u"text"); }},
    {"single number", [] { const std::uint32_t five = 5; return singleValue(FT_UINT32, &five); }},
    {"range", [] { return testing::rangeValue(1, 9); }},
    {"range without payload",
     [] {
         // Changing only the kind leaves the payload null: a range without bounds, which a copy
         // must reproduce and not fill in.
         auto value = makePropertyValue(FT_UINT32);
         value->kind = ValueKind::Range;
         return value;
     }},
    {"list with a null entry", [] { return testing::listValue(u"listed", 42); }},
    {"list without payload",
     [] {
         auto value = makePropertyValue(FT_NONE);
         value->kind = ValueKind::List;
         return value;
     }},
    {"field descriptor", [] { return testing::fieldValue(u"Amount"); }},
    {"named value", [] { return testing::namedValue(u"first", u"nested"); }},
};

TEST(PropertyValue, AssignCopiesEveryKindDeeply)
{
    for (const KindCase& c : kindCases) {
        const auto source = c.make();
        const auto copy = makePropertyValue(FT_NONE);
        EXPECT_EQ(copy->assign(source.get()), DbStatusOk) << c.row;
        EXPECT_EQ(copy->kind, source->kind) << c.row;
        EXPECT_EQ(copy->valueType, source->valueType) << c.row;
        EXPECT_EQ(describe(copy.get()), describe(source.get())) << c.row;
        // Equal descriptions would also fit a copy that merely points at the source's parts. Both
        // values release their blocks at the end of each round, so a shared block would be freed
        // twice.
        const auto sourceBlocks = blocksOf(*source);
        for (const void* block : blocksOf(*copy))
            EXPECT_EQ(sourceBlocks.count(block), 0u) << c.row << ": block " << block << " is shared";
    }
}

TEST(PropertyValue, AMissingRangeBoundBecomesAnEmptyValueOfTheRangesType)
{
    const auto source = testing::rangeValue(1, 9);
    auto* sourceRange = static_cast<ValueRange*>(source->payload);
    // The pointer must be cleared after the free, or assign would read a released bound and the
    // source would release it a second time.
    freeRecord(sourceRange->second);
    sourceRange->second = nullptr;
    const auto copy = makePropertyValue(FT_NONE);
    ASSERT_EQ(copy->assign(source.get()), DbStatusOk);
    const auto* range = static_cast<const ValueRange*>(copy->payload);
    ASSERT_NE(range->second, nullptr);
    EXPECT_EQ(range->second->kind, ValueKind::Empty);
    EXPECT_EQ(range->second->valueType, FT_UINT32);
    EXPECT_EQ(range->firstWord, 0x11u);
    EXPECT_EQ(range->secondWord, 0x22u);
}

TEST(PropertyValue, AFieldDescriptorWithoutPayloadCopiesAsTheDefaultDescriptor)
{
    // This case has no row in kindCases because the copy gains a payload that the source lacks, so
    // their descriptions differ. A range or list without a payload, by contrast, is copied without
    // one.
    PropertyValue source;
    source.kind = ValueKind::FieldDescriptor;
    const auto copy = makePropertyValue(FT_NONE);
    ASSERT_EQ(copy->assign(&source), DbStatusOk);
    ASSERT_NE(copy->payload, nullptr);
    EXPECT_EQ(static_cast<const FieldInfo*>(copy->payload)->type, FT_NONE);
}

TEST(PropertyValue, AssignRefusesAKindItDoesNotKnow)
{
    int hostData = 0;
    PropertyValue source; // as a host might fill it
    source.kind = ValueKind(6);
    source.valueType = FT_UINT32;
    // This is the address of a local variable, not a driver block, so it must be neither freed nor
    // taken over.
    source.payload = &hostData;
    const auto copy = singleValue(FT_STRING, u"before");
    EXPECT_EQ(copy->assign(&source), DbStatusFailed);
    // The text "before" is gone as well: a refused assign does not keep the old content.
    EXPECT_EQ(copy->kind, ValueKind::Empty);
    EXPECT_EQ(copy->payload, nullptr);

    // Releasing such a value forgets the payload it cannot interpret.
    source.release();
    EXPECT_EQ(source.kind, ValueKind::Empty);
    EXPECT_EQ(source.payload, nullptr);
}

TEST(PropertyValue, AssignOfNothingOrOfItself)
{
    const auto value = singleValue(FT_STRING, u"kept");
    // Self-assignment comes first, while there is still a text to lose. Assigning null then
    // empties the value but keeps its own type, whereas storing null data sets the type passed in.
    EXPECT_EQ(value->assign(value.get()), DbStatusOk);
    EXPECT_EQ(textOf(value->toText()), u"kept");
    EXPECT_EQ(value->assign(nullptr), DbStatusOk);
    EXPECT_EQ(value->kind, ValueKind::Empty);
    EXPECT_EQ(value->valueType, FT_STRING);
}

TEST(PropertyValue, AssignOfAPartOfItself)
{
    const struct {
        const char* row;
        Owned<PropertyValue> value;
        PropertyValue* (*part)(const PropertyValue& whole);
    } cases[] = {
        {"a range's bound", testing::rangeValue(1, 9),
         [](const PropertyValue& whole) { return static_cast<ValueRange*>(whole.payload)->second; }},
        {"a list's entry", testing::listValue(u"listed", 42),
         [](const PropertyValue& whole) { return static_cast<ValueList*>(whole.payload)->entries[0]; }},
        {"a named value's nested value", testing::namedValue(u"first", u"nested"),
         [](const PropertyValue& whole) { return static_cast<NamedValueRecord*>(whole.payload)->nestedValue; }},
    };
    for (const auto& c : cases) {
        PropertyValue* part = c.part(*c.value);
        // Described before the assign because `part` belongs to the content being replaced, and
        // the pointer must not be read afterwards. Assign itself has to finish copying before it
        // lets go of the old content. In the first row the range turns into its second bound, the
        // single number 9.
        const std::u16string expected = describe(part);
        EXPECT_EQ(c.value->assign(part), DbStatusOk) << c.row;
        EXPECT_EQ(describe(c.value.get()), expected) << c.row;
    }
}

TEST(PropertyValue, FailedAssignLeavesAnEmptyValueAndNoBlock)
{
    for (const KindCase& c : kindCases) {
        const auto source = c.make();
        // One copy serves all attempts of a row, so a failed attempt must leave it fit for the
        // next. `status` lives outside the lambdas to let the second one check what the attempt
        // returned.
        const auto copy = makePropertyValue(FT_NONE);
        DbStatus status = DbStatusOk;
        testing::firstSuccessUnderAllocationFailures(
            [&] { return (status = copy->assign(source.get())) == DbStatusOk; },
            [&](long allowed) {
                EXPECT_EQ(status, DbStatusOutOfMemory) << c.row << ", " << allowed << " allocations allowed";
                EXPECT_EQ(copy->kind, ValueKind::Empty) << c.row << ", " << allowed << " allocations allowed";
                EXPECT_EQ(copy->payload, nullptr) << c.row << ", " << allowed << " allocations allowed";
            });
        // The copy has succeeded by now and must be complete, with no trace of the failed
        // attempts.
        EXPECT_EQ(describe(copy.get()), describe(source.get())) << c.row;
    }
}

TEST(PropertyValue, ToTextRendersOnlyASingleValue)
{
    const std::uint32_t five = 5;
    // Stands outside the table because the rows own allocator records, while this one lives on the
    // stack. Its kind promises a value but the payload is null, which must read as the empty text.
    PropertyValue singleWithoutPayload;
    singleWithoutPayload.kind = ValueKind::Single;
    singleWithoutPayload.valueType = FT_STRING;
    const struct {
        const char* row;
        Owned<PropertyValue> value;
        const char16_t* text;
    } cases[] = {
        {"text", singleValue(FT_STRING, u"C:\\orders.ttx"), u"C:\\orders.ttx"},
        {"unsigned number", singleValue(FT_UINT32, &five), u"5"},
        {"empty", makePropertyValue(FT_STRING), u""},
        {"range", testing::rangeValue(1, 2), u""},
        {"list", testing::listValue(u"listed", 3), u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.value->toText()), c.text) << c.row;
    EXPECT_EQ(textOf(singleWithoutPayload.toText()), u"");
}

} // namespace
} // namespace fielddef
