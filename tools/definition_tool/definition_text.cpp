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

std::string definitionFileBytes(const FieldTable& table)
{
    std::string bytes;
    for (std::size_t i = 0;; ++i) {
        for (const WString& line : table.linesBefore(i))
            appendLine(bytes, line);
        if (i == table.size())
            return bytes;
        appendLine(bytes, composeLine(table.rows()[i]));
    }
}

} // namespace fielddef::tool
