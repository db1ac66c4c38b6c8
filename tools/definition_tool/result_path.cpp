/*
 * Checks that a path survives conversion to ANSI and fits the caller's buffer, and converts it.
 */
#include "result_path.h"

#include "platform/text.h"
#include "properties/definition_tool.h"

namespace fielddef::tool {

PathFault checkResultPath(const WString& fullPath)
{
    const std::size_t units = std::size_t(fullPath.Length());
    if (!platform::fitsAnsi(fullPath.Chars(), units))
        return PathFault::NotAnsi;
    // Tested after fitsAnsi, since resultPathBytes needs convertible text; >= leaves one byte for
    // the NUL.
    if (resultPathBytes(fullPath).size() >= definitionToolResultBytes)
        return PathFault::TooLong;
    return PathFault::None;
}

std::string resultPathBytes(const WString& fullPath)
{
    return platform::toAnsi(fullPath.Chars(), std::size_t(fullPath.Length()));
}

} // namespace fielddef::tool
