#include "csv_records.h"

#include "foundation/wstring.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

constexpr char16_t quote = u'"';
constexpr std::u16string_view excelSeparatorLine = u"sep=";
constexpr char16_t separatorCandidates[] = {u',', u';', u'\t'};

// The length of the line end at `at`: 2 for CR LF, 1 for LF or a CR
// alone, 0 for anything else.
std::size_t lineEndAt(std::u16string_view text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    if (text[at] == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    return text[at] == u'\n' ? 1 : 0;
}

// The line from `at` up to (not including) its line end.
std::u16string_view lineAt(std::u16string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && lineEndAt(text, end) == 0)
        ++end;
    return text.substr(at, end - at);
}

std::size_t nextLine(std::u16string_view text, std::size_t at)
{
    const std::size_t end = at + lineAt(text, at).size();
    return end + lineEndAt(text, end);
}

bool blank(std::u16string_view line) { return std::all_of(line.begin(), line.end(), WString::IsBlank); }

// Reads the record at `at` and moves `at` past its line end.
CsvRecord readRecord(std::u16string_view text, std::size_t& at, char16_t separator)
{
    CsvRecord fields(1);
    bool fieldStart = true;
    bool quoted = false;
    while (at < text.size()) {
        const char16_t c = text[at];
        if (quoted) {
            if (c != quote) {
                fields.back() += c;
            } else if (at + 1 < text.size() && text[at + 1] == quote) {
                fields.back() += quote;
                ++at;
            } else {
                quoted = false;
            }
            ++at;
        } else if (c == separator) {
            fields.emplace_back();
            fieldStart = true;
            ++at;
        } else if (const std::size_t lineEnd = lineEndAt(text, at)) {
            at += lineEnd;
            break;
        } else {
            if (c == quote && fieldStart)
                quoted = true;
            else
                fields.back() += c;
            fieldStart = false;
            ++at;
        }
    }
    return fields;
}

char16_t headerSeparator(std::u16string_view text, std::size_t header)
{
    char16_t best = separatorCandidates[0];
    std::size_t mostFields = 0;
    for (const char16_t candidate : separatorCandidates) {
        std::size_t at = header;
        const std::size_t fields = readRecord(text, at, candidate).size();
        if (fields > mostFields) {
            best = candidate;
            mostFields = fields;
        }
    }
    return best;
}

std::size_t skipBlankLines(std::u16string_view text, std::size_t at)
{
    while (at < text.size() && blank(lineAt(text, at)))
        at = nextLine(text, at);
    return at;
}

} // namespace

std::vector<CsvRecord> csvRecords(std::u16string_view text)
{
    std::size_t at = skipBlankLines(text, 0);
    const std::u16string_view first = lineAt(text, at);
    char16_t separator = 0;
    if (first.size() == excelSeparatorLine.size() + 1 && first.starts_with(excelSeparatorLine)) {
        separator = first.back();
        at = skipBlankLines(text, nextLine(text, at));
    } else {
        separator = headerSeparator(text, at);
    }
    std::vector<CsvRecord> records;
    while (at < text.size()) {
        if (const std::size_t lineEnd = lineEndAt(text, at)) {
            at += lineEnd; // an empty line
            continue;
        }
        records.push_back(readRecord(text, at, separator));
    }
    return records;
}

} // namespace fielddef::tool
