#pragma once
// Copy, release and conversion of typed values in their memory forms.
// Blocks come from the driver allocator (platform/memory.h).
#include "values/conversion_status.h"
#include "values/field_type.h"

#include <cstdint>

namespace fielddef {

// flags bit 0: a text source is in the ANSI code page, not UTF-16.
inline constexpr std::uint32_t narrowText = 1;

[[nodiscard]] ConversionStatus convertValue(const void* source, FieldType sourceType, std::uint32_t flags,
                                            void* destination, FieldType targetType, std::int32_t destinationSize);
[[nodiscard]] ConversionStatus convertedSize(const void* source, FieldType sourceType, std::uint32_t flags,
                                             FieldType targetType, std::int32_t* size, std::uint16_t exactTextSize);
[[nodiscard]] ConversionStatus convertToNew(const void* source, FieldType sourceType, std::uint32_t flags,
                                            void** result, FieldType targetType);
ConversionStatus freeConverted(void* block) noexcept;

// A new block with a deep copy of the value, or null.
[[nodiscard]] void* copyValue(const void* source, FieldType type) noexcept;
void copyValueInto(const void* source, void* destination, FieldType type) noexcept;
// Releases what the value owns, then the block; null is allowed.
void releaseValue(void* block, FieldType type) noexcept;

// A new movable, zero-initialised, shareable block with the same bytes, or
// null (for a null handle, an empty block, or when it cannot be made).
[[nodiscard]] platform::GlobalHandle duplicateGlobal(platform::GlobalHandle handle) noexcept;

} // namespace fielddef
