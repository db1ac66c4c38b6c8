#pragma once
// The converters behind convertValue, one per group of targets. They are
// called with source and target types that differ, FT_MEMO already taken
// as FT_STRING, a text source in UTF-16, and, for a fixed-size target, a
// destination with room for the target's storage size.
#include "values/conversion_status.h"
#include "values/field_type.h"

#include <cstdint>

namespace fielddef {

// Targets FT_INT8 to FT_UINT32, FT_BOOL, FT_INT64 and FT_UINT64.
ConversionStatus convertToInteger(const void* source, FieldType sourceType, void* destination,
                                  FieldType targetType) noexcept;
// Target FT_NUMBER. May throw std::bad_alloc (a text source is read in its ANSI form).
ConversionStatus convertToNumber(const void* source, FieldType sourceType, void* destination);
// Target FT_CURRENCY.
ConversionStatus convertToCurrency(const void* source, FieldType sourceType, void* destination) noexcept;
// Targets FT_DATE, FT_TIME and FT_DATETIME.
ConversionStatus convertToDateTime(const void* source, FieldType sourceType, void* destination,
                                   FieldType targetType) noexcept;
// Target FT_DECIMAL.
ConversionStatus convertToDecimal(const void* source, FieldType sourceType, void* destination) noexcept;
// Target FT_STRING: the text, cut to destinationSize bytes.
ConversionStatus formatAsText(const void* source, FieldType sourceType, void* destination,
                              std::int32_t destinationSize) noexcept;

} // namespace fielddef
