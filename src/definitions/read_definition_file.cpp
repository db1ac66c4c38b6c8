// Reading a field definition file: one pass, one line in memory.
#include "definitions/definition_line.h"
#include "definitions/definition_session.h"
#include "platform/files.h"
#include "platform/text.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <cstddef>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace fielddef {
namespace {

// What is kept of one line; the rest of a longer line is skipped, so one
// overlong line costs only its own tail, never the lines after it.
constexpr std::size_t maxLineBytes = 1023;
using LineBuffer = std::array<char, maxLineBytes + 1>; // room for the terminator
// An ANSI byte gives at most one UTF-16 unit.
using LineText = std::array<char16_t, maxLineBytes>;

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

// Fills `line` with the next line's bytes, its line feed dropped, and ends
// them with a NUL; false when the stream ended (end of file, a 0x1A byte or
// a read error) first.
bool readLine(platform::NarrowTextStream& stream, LineBuffer& line)
{
    std::size_t kept = 0;
    for (;;) {
        const std::string_view bytes = stream.available();
        if (bytes.empty()) {
            line[kept] = '\0';
            return false;
        }
        const std::size_t feed = bytes.find('\n');
        const std::string_view part = bytes.substr(0, feed);
        kept += part.copy(line.data() + kept, maxLineBytes - kept);
        if (feed != std::string_view::npos) {
            stream.take(feed + 1);
            line[kept] = '\0';
            return true;
        }
        stream.take(bytes.size());
    }
}

// The line's text up to its first NUL byte, from the ANSI code page; valid
// until `text` is filled again.
std::u16string_view lineText(const LineBuffer& line, LineText& text)
{
    const std::size_t units = platform::fromAnsi(line.data(), std::strlen(line.data()), text.data(), text.size());
    return std::u16string_view(text.data(), units);
}

} // namespace

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut)
{
    platform::NarrowTextStream stream;
    if (!openAnsi(stream, definitionPath_)) {
        errorOut = makeError(MessageId::CannotOpenFile);
        return DbStatusErrorInfo;
    }

    // What this read appended is taken back when it fails, so that a file
    // that breaks off unread, or memory running out, adds nothing.
    const std::size_t before = fieldDefs_.size();
    const auto takeBack = [&] {
        fieldDefs_.erase(fieldDefs_.begin() + std::ptrdiff_t(before), fieldDefs_.end());
        sampleValues_.erase(sampleValues_.begin() + std::ptrdiff_t(before), sampleValues_.end());
    };
    LineBuffer line;
    LineText text;
    try {
        for (bool more = true; more;) {
            more = readLine(stream, line);
            if (std::optional<DefinitionLine> parsed = parseDefinitionLine(lineText(line, text))) {
                fieldDefs_.push_back(std::move(parsed->field));
                sampleValues_.push_back(std::move(parsed->sample));
            }
        }
    } catch (const std::bad_alloc&) {
        takeBack();
        throw;
    }
    // A file that stops on a read error is not the file the user wrote: its
    // later fields would be missing without a word.
    const bool readFailed = stream.failed();
    stream.close();
    if (readFailed) {
        takeBack();
        errorOut = makeError(MessageId::CannotOpenFile);
        return DbStatusErrorInfo;
    }
    if (fieldDefs_.size() == before) {
        errorOut = makeError(MessageId::NotADefinitionFile);
        return DbStatusErrorInfo;
    }
    return DbStatusOk;
}

} // namespace fielddef
