#pragma once
// How the converters read a source value as a number.
#include "values/field_type.h"

#include <cstdint>
#include <optional>

namespace fielddef {

// A source whose memory form is a whole number: the integer types by their
// signedness (FT_INT64 and FT_UINT64 as their 64 bits, FT_RAW32 and
// FT_OBJECT as a signed word), FT_BOOL as its signed 16-bit word, the day
// of FT_DATE and FT_DATETIME, the second of FT_TIME. Nothing for any other.
[[nodiscard]] std::optional<std::int64_t> readWholeNumber(const void* source, FieldType type) noexcept;

// As the integer converter reads a source: readWholeNumber, but FT_BOOL as
// 0 or 1; FT_NUMBER truncated toward zero; the whole units of FT_CURRENCY;
// a text's leading decimal integer; the integer part of a decimal.
[[nodiscard]] std::optional<std::int64_t> readAsInteger(const void* source, FieldType type) noexcept;

// Truncation toward zero as the x87 does it: a value outside the 64-bit
// range, or not a number, gives the most negative 64-bit value.
[[nodiscard]] std::int64_t truncateToInt64(double number) noexcept;

} // namespace fielddef
