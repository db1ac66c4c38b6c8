#pragma once
// Outcomes of the value operations. The numbers are the driver's status
// numbers, so a caller can pass one on as the export's status.
#include <cstdint>

namespace fielddef {

enum class ConversionStatus : std::int32_t {
    Ok = 0,
    OutOfMemory = 10,
    TextToText = 11, // a text-to-text request reached the text formatter
    InvalidArgument = 12,
    Unsupported = 600,    // DbStatusConversionUnsupported
    BufferTooSmall = 601, // DbStatusBufferTooSmall
};

} // namespace fielddef
