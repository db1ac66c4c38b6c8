// Reading a field definition file: one pass, one line in memory.
#include "definitions/definition_line.h"
#include "definitions/definition_session.h"
#include "platform/files.h"
#include "platform/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace fielddef {
namespace {

// What is kept of one line; the rest of a longer line is skipped, so one
// overlong line costs only its own tail, never the lines after it.
constexpr std::size_t maxLineBytes = 1023;
using LineBuffer = std::array<char, maxLineBytes + 1>; // room for the terminator

// The C runtime opens narrow paths only. A path the ANSI code page cannot
// hold would come out with a default or look-alike character, naming no
// file or some other file, so it is refused instead.
bool openAnsi(platform::NarrowTextStream& stream, const WString& path)
{
    const std::size_t length = std::size_t(path.Length());
    if (!platform::fitsAnsi(path.Chars(), length))
        return false;
    return stream.open(platform::toAnsi(path.Chars(), length)) && !stream.failed();
}

// Fills `line` with the next line's bytes, its line feed dropped; false when
// the stream ended (end of file, a 0x1A byte or a read error) first.
bool readLine(platform::NarrowTextStream& stream, LineBuffer& line)
{
    line.fill('\0');
    std::size_t kept = 0;
    for (;;) {
        const int byte = stream.get();
        if (byte == EOF)
            return false;
        if (byte == '\n')
            return true;
        if (kept < maxLineBytes)
            line[kept++] = char(byte);
    }
}

// The line's text up to its first NUL byte, from the ANSI code page.
WString lineText(const LineBuffer& line)
{
    const std::u16string text = platform::fromAnsi(line.data(), std::strlen(line.data()));
    return WString(text.c_str());
}

} // namespace

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut)
{
    platform::NarrowTextStream stream;
    if (!openAnsi(stream, definitionPath_)) {
        errorOut = makeError(MessageId::CannotOpenFile);
        return DbStatusErrorInfo;
    }

    // Collected apart so that a file that breaks off unread adds nothing.
    std::vector<FieldDef> fields;
    std::vector<WString> samples;
    LineBuffer line;
    for (bool more = true; more;) {
        more = readLine(stream, line);
        if (std::optional<DefinitionLine> accepted = parseDefinitionLine(lineText(line))) {
            fields.push_back(accepted->field);
            samples.push_back(accepted->sample);
        }
    }
    // A file that stops on a read error is not the file the user wrote: its
    // later fields would be missing without a word.
    const bool readFailed = stream.failed();
    stream.close();
    if (readFailed) {
        errorOut = makeError(MessageId::CannotOpenFile);
        return DbStatusErrorInfo;
    }
    if (fields.empty()) {
        errorOut = makeError(MessageId::NotADefinitionFile);
        return DbStatusErrorInfo;
    }
    fieldDefs_.insert(fieldDefs_.end(), std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    sampleValues_.insert(sampleValues_.end(), std::make_move_iterator(samples.begin()),
                         std::make_move_iterator(samples.end()));
    return DbStatusOk;
}

} // namespace fielddef
