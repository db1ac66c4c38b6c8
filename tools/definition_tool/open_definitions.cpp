#include "open_definitions.h"

#include "dropped_line.h"
#include "utf8.h"

#include "definitions/counted_lines.h"
#include "definitions/definition_grammar.h"
#include "definitions/definition_session.h"
#include "definitions/field_keywords.h"
#include "messages/message_ids.h"
#include "platform/file_reader.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace fielddef::tool {
namespace {

// Every line as the reader judges it: fields become rows, comment and
// blank lines are kept as they were read, dropped lines become rows that
// keep them whole, and are listed with the checker's words for them.
class TableBuilder final : public DefinitionLineObserver {
public:
    // `unwritable`: the lines, by number, whose text the ANSI code page
    // cannot hold; each becomes a row in error that keeps it whole.
    explicit TableBuilder(OpenedDefinitions& opened, const std::map<std::size_t, std::u16string>& unwritable)
        : opened_(opened), unwritable_(unwritable)
    {
    }

    void lineRead(const LineReport& report) override
    {
        if (const auto kept = unwritable_.find(report.number); kept != unwritable_.end()) {
            FieldRow row;
            row.droppedLine = WString(kept->second);
            opened_.table.add(std::move(row));
            return;
        }
        const LineVerdict& verdict = report.verdict;
        switch (verdict.kind) {
        case LineKind::Field: opened_.table.add(rowOfLine(verdict)); break;
        case LineKind::Blank:
        case LineKind::Comment: opened_.table.keepLine(WString(verdict.line)); break;
        case LineKind::Dropped: {
            FieldRow row;
            row.droppedLine = WString(verdict.line);
            opened_.table.add(std::move(row));
            opened_.droppedLines.push_back({report.number, checker::explainDroppedLine(verdict, report.number).message});
            break;
        }
        }
    }

private:
    OpenedDefinitions& opened_;
    const std::map<std::size_t, std::u16string>& unwritable_;
};

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// The lines of UTF-8 text as the driver's text mode would cut them (a CR
// LF or a line feed ends a line, an end-of-file byte the text), each in
// the ANSI code page, and those the code page cannot hold by number.
struct AnsiLines {
    std::vector<std::string> lines;
    std::map<std::size_t, std::u16string> unwritable;
};

AnsiLines ansiLinesOf(std::string_view utf8)
{
    if (utf8.starts_with(utf8ByteOrderMark))
        utf8.remove_prefix(utf8ByteOrderMark.size());
    std::u16string text = toolkit::fromUtf8(utf8);
    text = text.substr(0, text.find(endOfFileByte));
    AnsiLines out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(lineFeed, start);
        const std::size_t next = end == std::u16string::npos ? text.size() : end + 1;
        end = std::min(end, text.size());
        if (end > start && text[end - 1] == u'\r')
            --end;
        const std::u16string line = text.substr(start, end - start);
        if (!platform::fitsAnsi(line.data(), line.size()))
            out.unwritable.emplace(out.lines.size() + 1, line);
        out.lines.push_back(platform::toAnsi(line.data(), line.size()));
        start = next;
    }
    return out;
}

} // namespace

FieldRow rowOfLine(const LineVerdict& verdict)
{
    const DefinitionLine& accepted = verdict.accepted;
    FieldRow row;
    row.name = accepted.field.name;
    row.keyword = matchingKeyword(verdict.typeText);
    row.length = accepted.field.type == FT_STRING ? NumberToText(stringCharacters(accepted.field.length), 10) : WString();
    row.sample = accepted.sample;
    // After the columns come blanks, then a comment if there is one.
    const std::size_t end = std::size_t(verdict.content.data() - verdict.line.data()) + verdict.content.size();
    const std::u16string_view after = verdict.line.substr(end);
    if (!std::all_of(after.begin(), after.end(), WString::IsBlank))
        row.trailer = WString(after);
    return row;
}

bool isUtf8Text(std::string_view bytes)
{
    return bytes.starts_with(utf8ByteOrderMark) || toolkit::firstMultibyteSequence(bytes) != std::string_view::npos;
}

OpenedDefinitions openDefinitions(const WString& path, platform::ReadProgress* progress)
{
    DefinitionSession session(WString(), path);
    ErrorInfoPtr error;
    OpenedDefinitions opened;
    // The whole file, to tell its encoding: a 32-bit process holds no more.
    const std::optional<std::string> bytes =
        platform::readWholeFile(path.Chars(), std::numeric_limits<std::uint32_t>::max(), progress);
    if (progress && bytes)
        progress->expect(bytes->size()); // read once more, a line at a time, by the reader
    DbStatus status;
    if (bytes && isUtf8Text(*bytes)) {
        const AnsiLines ansi = ansiLinesOf(*bytes);
        TableBuilder builder(opened, ansi.unwritable);
        CountedLines counted(builder, progress);
        status = session.readDefinitionLines(ansi.lines, error, counted);
        opened.readAsUtf8 = true;
    } else {
        const std::map<std::size_t, std::u16string> none;
        TableBuilder builder(opened, none);
        CountedLines counted(builder, progress);
        status = session.readDefinitionFile(error, counted);
    }
    // A file of dropped lines alone opens too, for them to be put right.
    const bool rowsWithoutField = session.failure() == MessageId::NotADefinitionFile && opened.table.size() > 0;
    if ((status != DbStatusOk && !rowsWithoutField) || (progress && progress->stopped()))
        return OpenedDefinitions();
    opened.read = true;
    return opened;
}

} // namespace fielddef::tool
