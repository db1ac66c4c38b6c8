#pragma once
#include "driver/export_api.h"
#include "foundation/wstring.h"

namespace fielddef {

// DbGetInfo: writes the answer and returns DbStatusOk for the information
// types the driver answers, DbStatusUnknownInfoType (nothing written) otherwise,
// and DbStatusInvalidArgument for a null answer.
[[nodiscard]] DbResult answerInfo(std::int32_t infoType, std::int32_t* answer) noexcept;

// The rating DbCanOpenDataFile gives a path: 6 for a ".ttx" file, else 0.
[[nodiscard]] std::int32_t dataFileRating(const WString& path);

} // namespace fielddef
