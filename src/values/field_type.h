#pragma once
// Field type codes shared with the host, and the memory forms of values.
#include "platform/automation.h"
#include "platform/com_object.h"
#include "platform/global_memory.h"

#include <cstdint>

namespace fielddef {

using FieldType = std::int32_t;

inline constexpr FieldType FT_INT8 = 0;
inline constexpr FieldType FT_UINT8 = 1;
inline constexpr FieldType FT_INT16 = 2;
inline constexpr FieldType FT_UINT16 = 3;
inline constexpr FieldType FT_INT32 = 4;
inline constexpr FieldType FT_UINT32 = 5;
inline constexpr FieldType FT_NUMBER = 6;   // double
inline constexpr FieldType FT_CURRENCY = 7; // int64 in ten-thousandths
inline constexpr FieldType FT_BOOL = 8;     // 16-bit word
inline constexpr FieldType FT_DATE = 9;     // DateTimeValue, no time
inline constexpr FieldType FT_TIME = 10;    // DateTimeValue, no date
inline constexpr FieldType FT_STRING = 11;  // NUL-terminated UTF-16
inline constexpr FieldType FT_MEMO = 13;    // treated as FT_STRING
inline constexpr FieldType FT_BLOB = 14;    // movable global memory handle
inline constexpr FieldType FT_DATETIME = 15;
inline constexpr FieldType FT_DECIMAL = 16; // OLE Automation DECIMAL
inline constexpr FieldType FT_INT64 = 17;
inline constexpr FieldType FT_UINT64 = 18;
inline constexpr FieldType FT_RAW32 = 100;
inline constexpr FieldType FT_OBJECT = 101; // COM-layout object pointer
inline constexpr FieldType FT_NONE = 255;

struct DateTimeValue {
    std::int32_t day = -1;    // Julian Day Number minus one; -1: no date
    std::int32_t second = -1; // since midnight; -1: no time
    std::int32_t nanosecond = 0;
};
static_assert(sizeof(DateTimeValue) == 12);

// FT_CURRENCY counts ten-thousandths of the unit: 1.5 is stored as 15000.
inline constexpr std::int64_t currencyScale = 10000;

// FT_DECIMAL: the OLE Automation DECIMAL. Every decimal the driver makes
// carries the variant type number of a decimal in its first word.
using DecimalValue = platform::Decimal;
inline constexpr std::uint16_t decimalVariantType = 14;

// FT_BLOB holds a GlobalHandle whose memory the value owns; FT_OBJECT holds
// a ComObject pointer and owns one reference. Both are 4 bytes in the
// 32-bit driver, a pointer's width in the native build.
static_assert(sizeof(platform::GlobalHandle) == sizeof(platform::ComObject*));
#ifdef _WIN32
static_assert(sizeof(platform::ComObject*) == 4);
#endif

// Storage size in bytes of a value of the type; 0 for texts and unassigned codes.
[[nodiscard]] std::int32_t storageSize(FieldType type) noexcept;

} // namespace fielddef
