/*
 * Pins the memory layout of the date-time and decimal values at compile time, then checks at run
 * time the storage size of each type code and the initial state of a date-time value.
 */
#include "values/field_type.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace fielddef;

namespace {

// The host reads values in these layouts.
static_assert(offsetof(DateTimeValue, day) == 0);
static_assert(offsetof(DateTimeValue, second) == 4);
static_assert(offsetof(DateTimeValue, nanosecond) == 8);
// Size and offsets are both needed: swapping scale and sign, for example, would leave the total at
// 16 bytes.
static_assert(sizeof(DecimalValue) == 16);
static_assert(offsetof(DecimalValue, reserved) == 0);
static_assert(offsetof(DecimalValue, scale) == 2);
static_assert(offsetof(DecimalValue, sign) == 3);
static_assert(offsetof(DecimalValue, high) == 4);
static_assert(offsetof(DecimalValue, low) == 8);

// A handle and an object pointer: 4 bytes in the driver, 8 in the native build.
constexpr std::int32_t pointerSize = sizeof(void*);

TEST(StorageSize, EveryCodeHasItsSize)
{
    // Zero has two meanings here: text types have no fixed size, and unassigned codes have no size
    // at all. A caller cannot tell them apart by the result.
    const struct {
        FieldType type;
        std::int32_t size;
    } rows[] = {
        {FT_INT8, 1},     {FT_UINT8, 1},     {FT_INT16, 2},          {FT_UINT16, 2},
        {FT_INT32, 4},    {FT_UINT32, 4},    {FT_NUMBER, 8},         {FT_CURRENCY, 8},
        {FT_BOOL, 2},     {FT_DATE, 12},     {FT_TIME, 12},          {FT_STRING, 0},
        {FT_MEMO, 0},     {FT_BLOB, pointerSize}, {FT_DATETIME, 12}, {FT_DECIMAL, 16},
        {FT_INT64, 8},    {FT_UINT64, 8},    {FT_RAW32, 4},          {FT_OBJECT, pointerSize},
        {FT_NONE, 0},
        // Unassigned codes, also just around the assigned ones.
        {12, 0}, {19, 0}, {99, 0}, {102, 0}, {254, 0}, {256, 0}, {-1, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(storageSize(row.type), row.size) << "type " << row.type;
}

// Day and second start at -1 because 0 is a usable value for either, while nanosecond starts at 0.
TEST(DateTimeValue, FreshValueHasNeitherDateNorTime)
{
    const DateTimeValue value;
    EXPECT_EQ(value.day, -1);
    EXPECT_EQ(value.second, -1);
    EXPECT_EQ(value.nanosecond, 0);
}

} // namespace
