/*
 * Answers the host's capability questions by number and rates a path by its extension.
 */
#include "driver/driver_info.h"

#include "foundation/split_path.h"
#include "platform/text.h"

namespace fielddef {

namespace {
constexpr std::int32_t capabilityFlagInfo = 12;
constexpr std::int32_t versionInfo = 21;
constexpr std::int32_t lastZeroInfoBeforeVersion = 20;
constexpr std::int32_t trailingZeroInfo = 26;
constexpr std::int32_t driverVersionBits = 0x08000000;

constexpr std::int32_t definitionFileRating = 6;
} // namespace

DbResult answerInfo(std::int32_t infoType, std::int32_t* answer) noexcept
{
    std::int32_t value = 0;
    // Types 1 to 20 and 26 answer 0, except 12, which answers 1; 21 answers 0x08000000. Others,
    // such as 0 or 22, are refused.
    if (infoType == capabilityFlagInfo)
        value = 1;
    else if (infoType == versionInfo)
        value = driverVersionBits;
    else if (!((infoType >= 1 && infoType <= lastZeroInfoBeforeVersion) || infoType == trailingZeroInfo))
        return DbStatusUnknownInfoType;
    // Judged after the type, so an unknown type with a null answer still gives
    // DbStatusUnknownInfoType.
    if (!answer)
        return DbStatusInvalidArgument;
    *answer = value;
    return DbStatusOk;
}

std::int32_t dataFileRating(const WString& path)
{
    const PathParts parts = SplitPathParts(path);
    return platform::collateNoCase(parts.extension.Chars(), u".TTX") == 0 ? definitionFileRating : 0;
}

} // namespace fielddef
