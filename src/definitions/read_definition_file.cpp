// Reading a field definition file: one pass, one line in memory.
#include "definitions/definition_line.h"
#include "definitions/definition_session.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

namespace fielddef {
namespace {

// What is kept of one line; the rest of a longer line is skipped, so one
// overlong line costs only its own tail, never the lines after it.
using LineBuffer = std::array<char, maxDefinitionLineBytes>;
// An ANSI byte gives at most one UTF-16 unit.
using LineText = std::array<char16_t, maxDefinitionLineBytes>;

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
    bool ended;              // the stream ended (end of file, 0x1A or a read error) before a line feed
    // Before the line feed, kept or not; 64 bits, as a 32-bit count would
    // make a line of 4 GiB an empty one.
    std::uint64_t bytes;
    std::string_view kept;   // valid until the next line is read
};

// The next line's bytes, its line feed dropped. A line that lies whole in
// what the stream has read ahead, as nearly every line does, is taken
// where it lies; only one that runs past it is gathered into `line`.
LineRead readLine(platform::NarrowTextStream& stream, LineBuffer& line)
{
    std::string_view bytes = stream.available();
    if (const std::size_t feed = bytes.find('\n'); feed != std::string_view::npos) {
        stream.take(feed + 1);
        return LineRead{false, feed, bytes.substr(0, std::min(feed, maxDefinitionLineBytes))};
    }
    LineRead read{false, 0, {}};
    std::size_t kept = 0;
    for (;; bytes = stream.available()) {
        if (bytes.empty()) {
            read.ended = true;
            break;
        }
        const std::size_t feed = bytes.find('\n');
        const std::string_view part = bytes.substr(0, feed);
        read.bytes += part.size();
        kept += part.copy(line.data() + kept, maxDefinitionLineBytes - kept);
        if (feed != std::string_view::npos) {
            stream.take(feed + 1);
            break;
        }
        stream.take(bytes.size());
    }
    read.kept = std::string_view(line.data(), kept);
    return read;
}

// What the reader does with a line once its bytes are apart, wherever they
// came from: the text up to its first NUL byte, from the ANSI code page,
// judged; the observer told; a field appended. What a read appended is
// taken back when it fails, so that a file that breaks off unread, or
// memory running out, adds nothing.
class LineJudge {
public:
    LineJudge(std::vector<FieldDef>& fields, std::vector<WString>& samples, DefinitionLineObserver& observer, bool keep)
        : fields_(fields), samples_(samples), observer_(observer), before_(fields.size()), keep_(keep)
    {
    }

    // `kept` is the first maxDefinitionLineBytes bytes of the line at most,
    // `discarded` the count of those after them.
    void judge(std::size_t number, std::string_view kept, std::uint64_t discarded)
    {
        const std::size_t textBytes = std::min(kept.find('\0'), kept.size());
        const std::size_t units = platform::fromAnsi(kept.data(), textBytes, text_.data(), text_.size());
        LineVerdict verdict = checkDefinitionLine(std::u16string_view(text_.data(), units), keywords_);
        observer_.lineRead(LineReport{number, verdict, discarded, textBytes < kept.size(), kept});
        if (verdict.kind != LineKind::Field)
            return;
        ++read_;
        if (keep_) {
            fields_.push_back(std::move(verdict.accepted.field));
            samples_.push_back(std::move(verdict.accepted.sample));
        }
    }

    [[nodiscard]] bool anyField() const noexcept { return read_ > 0; }

    void takeBack()
    {
        fields_.erase(fields_.begin() + std::ptrdiff_t(before_), fields_.end());
        samples_.erase(samples_.begin() + std::ptrdiff_t(before_), samples_.end());
    }

private:
    std::vector<FieldDef>& fields_;
    std::vector<WString>& samples_;
    DefinitionLineObserver& observer_;
    std::size_t before_;
    bool keep_;
    std::size_t read_ = 0; // fields read, kept or not
    LineText text_;
    KeywordMemo keywords_;
};

} // namespace

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut)
{
    IgnoreLines ignore;
    return readDefinitionFile(errorOut, ignore);
}

DbStatus DefinitionSession::readDefinitionFile(ErrorInfoPtr& errorOut, DefinitionLineObserver& observer)
{
    platform::NarrowTextStream stream;
    if (!openAnsi(stream, definitionPath_))
        return fail(MessageId::CannotOpenFile, errorOut);
    return readDefinitionStream(stream, errorOut, observer);
}

DbStatus DefinitionSession::readDefinitionStream(platform::NarrowTextStream& stream, ErrorInfoPtr& errorOut,
                                                 DefinitionLineObserver& observer)
{
    LineJudge judge(fieldDefs_, sampleValues_, observer, keepsFields_);
    LineBuffer line;
    try {
        for (std::size_t number = 1;; ++number) {
            const LineRead read = readLine(stream, line);
            if (read.ended && read.bytes == 0)
                break; // the end came right after a line feed: no further line
            judge.judge(number, read.kept, read.bytes - read.kept.size());
            if (read.ended)
                break;
        }
    } catch (const std::bad_alloc&) {
        judge.takeBack();
        throw;
    }
    // A file that stops on a read error is not the file the user wrote: its
    // later fields would be missing without a word.
    const bool readFailed = stream.failed();
    stream.close();
    if (readFailed) {
        judge.takeBack();
        return fail(MessageId::CannotOpenFile, errorOut);
    }
    return finishRead(judge.anyField(), errorOut);
}

DbStatus DefinitionSession::readDefinitionLines(std::span<const std::string> lines, ErrorInfoPtr& errorOut,
                                                DefinitionLineObserver& observer)
{
    LineJudge judge(fieldDefs_, sampleValues_, observer, keepsFields_);
    try {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            const std::string_view kept = line.substr(0, maxDefinitionLineBytes);
            judge.judge(i + 1, kept, line.size() - kept.size());
        }
    } catch (const std::bad_alloc&) {
        judge.takeBack();
        throw;
    }
    return finishRead(judge.anyField(), errorOut);
}

DbStatus DefinitionSession::finishRead(bool anyField, ErrorInfoPtr& errorOut)
{
    if (!anyField)
        return fail(MessageId::NotADefinitionFile, errorOut);
    failure_.reset();
    return DbStatusOk;
}

} // namespace fielddef
