// Reading a field definition file: one pass, one line in memory.
#include "definitions/definition_line.h"
#include "definitions/definition_session.h"
#include "platform/files.h"
#include "platform/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace fielddef {
namespace {

// What is kept of one line; the rest of a longer line is skipped, so one
// overlong line costs only its own tail, never the lines after it.
using LineBuffer = std::array<char, maxDefinitionLineBytes + 1>; // room for the terminator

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

struct LineRead {
    bool ended;                 // the stream ended (end of file, 0x1A or a read error) before a line feed
    std::size_t bytes;          // before the line feed, kept or not
    std::size_t kept;
};

// Fills `line` with the next line's bytes, its line feed dropped.
LineRead readLine(platform::NarrowTextStream& stream, LineBuffer& line)
{
    line.fill('\0');
    LineRead read{false, 0, 0};
    for (;;) {
        const int byte = stream.get();
        if (byte == EOF) {
            read.ended = true;
            return read;
        }
        if (byte == '\n')
            return read;
        ++read.bytes;
        if (read.kept < maxDefinitionLineBytes)
            line[read.kept++] = char(byte);
    }
}


// The line's text up to its first NUL byte, from the ANSI code page.
WString lineText(const LineBuffer& line, std::size_t textBytes)
{
    const std::u16string text = platform::fromAnsi(line.data(), textBytes);
    return WString(text.c_str());
}

} // namespace

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut)
{
    IgnoreLines ignore;
    return readDefinitionFile(errorOut, ignore);
}

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut, DefinitionLineObserver& observer)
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
    for (std::size_t number = 1;; ++number) {
        const LineRead read = readLine(stream, line);
        if (read.ended && read.bytes == 0)
            break; // the end came right after a line feed: no further line
        const std::size_t textBytes = std::strlen(line.data());
        LineVerdict verdict = checkDefinitionLine(lineText(line, textBytes));
        if (verdict.kind == LineKind::Field) {
            fields.push_back(verdict.accepted.field);
            samples.push_back(verdict.accepted.sample);
        }
        observer.lineRead(LineReport{number, verdict, read.bytes - read.kept, textBytes < read.kept});
        if (read.ended)
            break;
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
