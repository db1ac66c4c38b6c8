#include "definition_text.h"

#include "platform/text.h"

namespace fielddef::tool {
namespace {

std::string ansiLine(const WString& line) { return platform::toAnsi(line.Chars(), std::size_t(line.Length())); }

} // namespace

std::string rowLineBytes(const FieldRow& row) { return ansiLine(composeLine(row)); }

DefinitionFileLines definitionFileLines(const FieldTable& table)
{
    DefinitionFileLines file;
    for (std::size_t i = 0;; ++i) {
        for (const WString& line : table.linesBefore(i))
            file.lines.push_back(ansiLine(line));
        if (i == table.size())
            return file;
        file.lines.push_back(rowLineBytes(table.rows()[i]));
        file.rowLines.push_back(file.lines.size());
    }
}

std::string definitionFileBytes(const FieldTable& table)
{
    std::string bytes;
    for (const std::string& line : definitionFileLines(table).lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

} // namespace fielddef::tool
