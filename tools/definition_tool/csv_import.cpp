#include "csv_import.h"

#include "checker_text.h"
#include "foundation/split_path.h"
#include "platform/text.h"
#include "sample_reading.h"
#include "utf8.h"

namespace fielddef::tool {
namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16Mark = "\xFF\xFE"; // little-endian
constexpr std::string_view utf8Replacement = "\xEF\xBF\xBD";
constexpr char16_t quote = u'"';

char16_t separatorOf(std::u16string_view text)
{
    const std::u16string_view firstLine = text.substr(0, text.find(u'\n'));
    if (firstLine.find(u',') != firstLine.npos)
        return u',';
    for (const char16_t other : {u';', u'\t'})
        if (firstLine.find(other) != firstLine.npos)
            return other;
    return u',';
}

// Reads one record from `at`, which ends past its line end.
std::vector<std::u16string> readRecord(std::u16string_view text, std::size_t& at, char16_t separator)
{
    std::vector<std::u16string> fields(1);
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (quoted) {
            if (c != quote)
                fields.back() += c;
            else if (at + 1 < text.size() && text[at + 1] == quote)
                fields.back() += text[++at];
            else
                quoted = false;
        } else if (c == quote) {
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else if (c == u'\n') {
            ++at;
            break;
        } else if (c != u'\r' || at + 1 >= text.size() || text[at + 1] != u'\n') {
            fields.back() += c;
        }
    }
    return fields;
}

bool readsAs(FieldType type, const std::u16string& sample)
{
    return !checker::sampleProblem(FieldDef{WString(), type, 0}, sample).has_value();
}

WString asWString(const std::u16string& text) { return WString(text.c_str()); }

} // namespace

std::u16string csvText(std::string_view bytes)
{
    if (bytes.starts_with(utf16Mark)) { // "Unicode text" as spreadsheets save it
        std::u16string text;
        for (std::size_t i = utf16Mark.size(); i + 1 < bytes.size(); i += 2)
            text += char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        return text;
    }
    if (bytes.starts_with(utf8Mark))
        return checker::fromUtf8(bytes.substr(utf8Mark.size()));
    const std::u16string utf8 = checker::fromUtf8(bytes);
    const bool wellFormed = utf8.find(u'\uFFFD') == utf8.npos || bytes.find(utf8Replacement) != bytes.npos;
    return wellFormed ? utf8 : platform::fromAnsi(bytes.data(), bytes.size());
}

std::vector<std::vector<std::u16string>> csvRecords(std::u16string_view text, std::size_t count)
{
    const char16_t separator = separatorOf(text);
    std::vector<std::vector<std::u16string>> records;
    for (std::size_t at = 0; at < text.size() && records.size() < count;)
        records.push_back(readRecord(text, at, separator));
    return records;
}

std::vector<FieldRow> rowsFromCsv(std::u16string_view text)
{
    const auto records = csvRecords(text, 2);
    std::vector<FieldRow> rows;
    if (records.empty())
        return rows;
    const std::vector<std::u16string>& names = records[0];
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool hasSample = records.size() > 1 && i < records[1].size();
        rows.push_back(guessedRow(names[i], hasSample ? records[1][i] : std::u16string()));
    }
    return rows;
}

WString definitionPathFor(const WString& csvPath, const WString& extension)
{
    const PathParts parts = SplitPathParts(csvPath);
    return parts.drive + parts.directory + parts.baseName + WString(u".") + extension;
}

FieldRow guessedRow(const std::u16string& name, const std::u16string& sample)
{
    FieldRow row;
    row.name = asWString(name);
    row.name.Trim();
    row.sample = asWString(sample);
    row.sample.Trim();
    const std::u16string value = checker::standardText(row.sample);
    if (!value.empty() && readsAs(FT_INT32, value)) {
        row.keyword = u"long";
    } else if (!value.empty() && readsAs(FT_NUMBER, value)) {
        row.keyword = u"number";
    } else if (!value.empty() && readsAs(FT_DATE, value)) {
        row.keyword = u"date";
    } else {
        row.keyword = u"string"; // room for the sample, and for one character at least
        row.length = NumberToText(std::int32_t(value.empty() ? 1 : value.size()), 10);
    }
    return row;
}

} // namespace fielddef::tool
