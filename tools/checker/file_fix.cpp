#include "file_fix.h"

#include "line_fix.h"
#include "utf8.h"

#include "definitions/definition_grammar.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// The lines of `bytes`, each with its line feed (the last may have none).
std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return lines;
}

// The line's text and its line end ("\r\n", "\n" or none).
std::size_t lineEndAt(const std::string& line)
{
    if (line.ends_with("\r\n"))
        return line.size() - 2;
    return line.ends_with('\n') ? line.size() - 1 : line.size();
}

// A CR with text after it ends a line that text mode reads on: one line
// becomes as many as the file shows, each ended by CR LF.
std::vector<std::string> splitAtLoneCrs(const std::string& line)
{
    const std::size_t end = lineEndAt(line);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = line.find('\r'); at < end; at = line.find('\r', at + 1)) {
        const std::size_t text = line.find_first_not_of("\r \t", at);
        if (text >= end)
            break;
        pieces.push_back(line.substr(start, at + 1 - start) + '\n');
        start = at + 1;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

// A UTF-8 file whose every character the ANSI code page holds, in it.
bool toAnsi(std::vector<std::string>& lines)
{
    std::string whole;
    for (const std::string& line : lines)
        whole += line;
    if (toolkit::firstMultibyteSequence(whole) == std::string_view::npos)
        return false;
    std::vector<std::string> converted;
    for (const std::string& line : lines) {
        const std::u16string text = toolkit::fromUtf8(line);
        if (!platform::fitsAnsi(text.data(), text.size()))
            return false;
        converted.push_back(platform::toAnsi(text.data(), text.size()));
    }
    lines = std::move(converted);
    return true;
}

class FileFixer {
public:
    FileFixer(std::string_view bytes, FixSafety allowed) : allowed_(allowed)
    {
        fix_.linesBefore = linesOf(bytes);
    }

    FileFix run()
    {
        std::vector<std::string> lines = fix_.linesBefore;
        if (!lines.empty() && lines.front().starts_with(utf8ByteOrderMark)) {
            lines.front().erase(0, utf8ByteOrderMark.size());
            add(1, Rule::Utf8ByteOrderMark, u"the UTF-8 byte-order mark removed");
        }
        if (toAnsi(lines))
            add(0, Rule::Utf8Text, u"the file converted from UTF-8 to the ANSI code page");
        splitLines(lines);
        fixLines();
        for (const std::string& line : fix_.linesAfter)
            fix_.bytes += line;
        return std::move(fix_);
    }

private:
    void add(std::size_t line, Rule rule, std::u16string description)
    {
        fix_.applied.push_back(AppliedFix{line, rule, FixSafety::Safe, std::move(description)});
    }

    void splitLines(const std::vector<std::string>& lines)
    {
        bool split = false;
        for (const std::string& line : lines) {
            fix_.firstLineAfter.push_back(fix_.linesAfter.size());
            std::vector<std::string> pieces = splitAtLoneCrs(line);
            split = split || pieces.size() > 1;
            std::move(pieces.begin(), pieces.end(), std::back_inserter(fix_.linesAfter));
        }
        fix_.firstLineAfter.push_back(fix_.linesAfter.size());
        if (split)
            add(0, Rule::CrLineEnds, u"line ends of a CR alone written as CR LF");
    }

    // Lines the reader reads as they are: not after a byte 0x1A, not cut
    // at a NUL or at the longest line it keeps.
    void fixLines()
    {
        for (std::size_t i = 0; i < fix_.linesAfter.size(); ++i) {
            std::string& line = fix_.linesAfter[i];
            const std::size_t end = lineEndAt(line);
            const std::string_view text(line.data(), end);
            if (text.find(char(endOfFileByte)) != std::string_view::npos)
                return;
            if (text.find('\0') != std::string_view::npos || text.size() > maxDefinitionLineBytes)
                continue;
            fixLine(i + 1, line, end);
        }
    }

    void fixLine(std::size_t number, std::string& line, std::size_t end)
    {
        std::u16string text = platform::fromAnsi(line.data(), end);
        if (auto fixed = checker::fixLine(text, allowed_)) {
            for (AppliedFix& applied : fixed->applied) {
                applied.line = number;
                fix_.applied.push_back(std::move(applied));
            }
            text = std::move(fixed->line);
            line = platform::toAnsi(text.data(), text.size()) + line.substr(end);
        }
        if (allowed_ == FixSafety::Safe)
            if (auto unsafe = checker::fixLine(text, FixSafety::Unsafe))
                for (AppliedFix& withheld : unsafe->applied)
                    if (withheld.safety == FixSafety::Unsafe) {
                        withheld.line = number;
                        fix_.withheld.push_back(std::move(withheld));
                        break;
                    }
    }

    FixSafety allowed_;
    FileFix fix_;
};

} // namespace

FileFix fixFile(std::string_view bytes, FixSafety allowed) { return FileFixer(bytes, allowed).run(); }

std::vector<std::string> textModeLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find(char(endOfFileByte)));
    std::vector<std::string> lines;
    for (std::string& line : linesOf(bytes)) {
        line.resize(lineEndAt(line));
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace fielddef::checker
