#include "csv_import.h"

#include "made_by.h"
#include "cell_text.h"
#include "column_type.h"
#include "csv_records.h"
#include "definitions/definition_line.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

constexpr std::u16string_view unnamedColumn = u"Column";

std::size_t ansiBytes(const WString& text) { return platform::toAnsi(text.Chars(), std::size_t(text.Length())).size(); }

// Takes characters off the end of `cell` until `excess` bytes are gone or
// it is empty; the rest is trimmed, as the reader would trim it.
void shorten(WString& cell, std::size_t excess)
{
    std::size_t removed = 0;
    int keep = cell.Length();
    while (keep > 0 && removed < excess) {
        --keep;
        removed += ansiBytes(WString(cell.Chars() + keep, 1));
    }
    cell = cell.Left(keep).Trimmed();
}

void fitTheLine(FieldRow& row)
{
    for (std::size_t bytes; (bytes = ansiBytes(composeLine(row))) > maxDefinitionLineBytes;)
        shorten(row.sample.IsEmpty() ? row.name : row.sample, bytes - maxDefinitionLineBytes);
}

} // namespace

std::vector<FieldRow> rowsFromCsv(std::u16string_view text)
{
    const std::vector<CsvRecord> records = csvRecords(text);
    std::vector<FieldRow> rows;
    if (records.empty())
        return rows;
    const CsvRecord& header = records[0];
    for (std::size_t column = 0; column < header.size(); ++column) {
        std::vector<std::u16string> values;
        for (std::size_t record = 1; record < records.size(); ++record)
            values.push_back(column < records[record].size() ? cellText(records[record][column]) : std::u16string());
        std::u16string name = cellText(header[column]);
        if (name.empty()) {
            if (std::all_of(values.begin(), values.end(), [](const std::u16string& v) { return v.empty(); }))
                continue;
            name = std::u16string(unnamedColumn) + std::u16string(NumberToText(std::int32_t(column + 1), 10).View());
        }
        rows.push_back(guessedRow(name, values));
    }
    return rows;
}

FieldTable tableFromCsv(std::u16string_view text)
{
    FieldTable table = FieldTable::forNewFile(WString(toolMadeBy));
    for (FieldRow& row : rowsFromCsv(text))
        table.add(std::move(row));
    return table;
}

FieldRow guessedRow(const std::u16string& name, const std::vector<std::u16string>& values)
{
    std::size_t longest = 1; // a string holds one character at least
    for (const std::u16string& value : values)
        longest = std::max(longest, value.size());
    const std::u16string sample = values.empty() ? std::u16string() : values.front();
    return typedRow(name, guessedKeyword(values), std::uint32_t(longest), sample);
}

FieldRow typedRow(const std::u16string& name, const char16_t* keyword, std::uint32_t length,
                  const std::u16string& sample)
{
    FieldRow row;
    row.name = WString(name);
    row.keyword = keyword;
    if (takesLength(row))
        row.length = UnsignedToText(length, 10);
    row.sample = WString(sample);
    fitTheLine(row);
    return row;
}

WString definitionPathFor(const WString& csvPath, const WString& extension)
{
    // The file name begins after the last separator; its extension at its last dot.
    const std::u16string_view path = csvPath.View();
    const std::size_t nameStart = path.find_last_of(u"\\/:") + 1; // npos + 1 is 0
    const std::size_t dot = path.rfind(u'.');
    const std::size_t stem = dot != path.npos && dot >= nameStart ? dot : path.size();
    return WString(path.data(), int(stem)) + WString(u".") + extension;
}

} // namespace fielddef::tool
