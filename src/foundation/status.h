#pragma once
// The status every export returns. The value conversion code has its own
// codes of the same numbering (values/conversion_status.h).
#include <cstdint>

namespace fielddef {

enum DbStatus : std::int32_t {
    DbStatusOk = 0,
    DbStatusOutOfMemory = 10,
    DbStatusFailed = 11,
    DbStatusInvalidArgument = 12,
    DbStatusUnknownInfoType = 100,
    DbStatusErrorInfo = 202,
    DbStatusTableNotFound = 230,
    DbStatusFieldNotFound = 400,
    DbStatusNoRecord = 500,
};

} // namespace fielddef
