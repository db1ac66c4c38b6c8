#include "definition_text.h"

#include "platform/text.h"

namespace fielddef::tool {
namespace {

void appendLine(std::string& bytes, const WString& line)
{
    bytes += platform::toAnsi(line.Chars(), std::size_t(line.Length()));
    bytes += "\r\n";
}

} // namespace

std::string definitionFileBytes(const std::vector<FieldRow>& rows, const WString& madeBy)
{
    std::string bytes;
    appendLine(bytes, WString(u"; ") + madeBy);
    for (const FieldRow& row : rows)
        appendLine(bytes, composeLine(row));
    return bytes;
}

} // namespace fielddef::tool
