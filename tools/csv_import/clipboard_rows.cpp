#include "clipboard_rows.h"

#include "cell_text.h"
#include "column_titles.h"
#include "csv_import.h"
#include "csv_records.h"
#include "definitions/definition_grammar.h"
#include "definitions/definition_line.h"
#include "open_definitions.h"

#include <algorithm>
#include <cstddef>

namespace fielddef::tool {
namespace {

constexpr std::size_t rowCells = 4; // name, type, length, sample

FieldRow droppedRow(const WString& line)
{
    FieldRow row;
    row.droppedLine = line;
    return row;
}

// The cells as the columns of a row; a type that is no keyword stays in
// the line the cells make, for the user to put right.
FieldRow cellsAsRow(const CsvRecord& record)
{
    std::u16string cells[rowCells];
    for (std::size_t i = 0; i < std::min(record.size(), rowCells); ++i)
        cells[i] = cellText(record[i]);
    FieldRow row{WString(std::u16string_view(cells[0])), WString(std::u16string_view(cells[1])),
                 WString(std::u16string_view(cells[2])), WString(std::u16string_view(cells[3]))};
    if (keywordPosition(row.keyword) >= 0)
        return row;
    std::u16string line = cells[0];
    for (std::size_t i = 1; i < rowCells; ++i)
        line.append(1, columnSeparator).append(cells[i]);
    while (!line.empty() && line.back() == columnSeparator) // cells left empty at the end
        line.pop_back();
    return droppedRow(WString(std::u16string_view(line)));
}

// The row as Open would read its line: a line the reader drops is a row in error.
FieldRow rowOfCells(const CsvRecord& record)
{
    const FieldRow cells = cellsAsRow(record);
    const WString line = composeLine(cells);
    const LineVerdict verdict = checkDefinitionLine(line.View());
    return verdict.kind == LineKind::Field ? rowOfLine(verdict) : droppedRow(line);
}

WString trimmed(const std::u16string& cell) { return WString(std::u16string_view(cell)).Trimmed(); }

bool isHeading(const std::vector<CsvRecord>& records, bool namesOnly)
{
    if (records.empty())
        return false;
    const CsvRecord& first = records.front();
    // As typed, not as the code page would hold it: "名前" is a title where the file would get "??".
    if (namesOnly)
        return records.size() > 1 && checker::isNameColumnTitle(trimmed(first[0]).View());
    return first.size() > 1 && keywordPosition(WString(std::u16string_view(cellText(first[1])))) < 0;
}

// The heading's cells as typed, as the note names them: "Name, Type, Length".
std::u16string headingText(const CsvRecord& record)
{
    std::u16string text;
    for (const std::u16string& cell : record) {
        const WString shown = trimmed(cell);
        if (shown.IsEmpty())
            continue;
        if (!text.empty())
            text.append(u", ");
        text.append(shown.View());
    }
    return text;
}

} // namespace

std::u16string clipboardText(const std::vector<FieldRow>& rows)
{
    std::u16string text;
    for (const FieldRow& row : rows) {
        if (!text.empty())
            text.append(u"\r\n");
        if (isDroppedLine(row)) {
            text.append(row.droppedLine.View());
            continue;
        }
        for (const WString* cell : {&row.name, &row.keyword}) {
            text.append(cell->View());
            text.push_back(columnSeparator);
        }
        if (takesLength(row))
            text.append(row.length.View());
        text.push_back(columnSeparator);
        text.append(row.sample.View());
    }
    return text;
}

PastedRows rowsFromClipboard(std::u16string_view text)
{
    std::vector<CsvRecord> records;
    CsvRecordReader reader([&records](CsvFields fields) { records.emplace_back(fields.begin(), fields.end()); },
                           columnSeparator);
    reader.read(text);
    reader.finish();
    PastedRows pasted;
    const bool namesOnly =
        std::all_of(records.begin(), records.end(), [](const CsvRecord& record) { return record.size() == 1; });
    const bool heading = isHeading(records, namesOnly);
    if (heading)
        pasted.heading = headingText(records.front());
    for (std::size_t i = heading ? 1 : 0; i < records.size(); ++i) {
        if (namesOnly) {
            const std::u16string name = cellText(records[i][0]);
            if (!name.empty())
                pasted.rows.push_back(guessedRow(name, {}));
        } else {
            pasted.rows.push_back(rowOfCells(records[i]));
        }
    }
    pasted.namesOnly = namesOnly && !pasted.rows.empty();
    return pasted;
}

} // namespace fielddef::tool
