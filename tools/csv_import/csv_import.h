#pragma once
// Import: a first set of rows from a CSV file, read a stretch at a time.
// The header record gives the names, each column's values its type (in
// the local forms of spreadsheets and database dumps too), and its first
// value that is neither empty nor a missing-value marker its sample,
// written in the driver's own form; every cell as a definition line can
// hold it (cell_text.h). What a column held in a form that is not the
// driver's own is said in a line per column.
#include "column_guess.h"
#include "csv_text.h"
#include "field_row.h"
#include "field_table.h"
#include "platform/read_progress.h"
#include "typed_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

// What the user says about the file, each winning over Import's guess.
struct ImportChoices {
    std::optional<char16_t> delimiter;
    std::optional<TextEncoding> encoding; // UTF-16 without a mark is taken as little-endian
    std::optional<DecimalMark> decimalMark;
    std::optional<DateOrder> dateOrder;
    // The row whose values are the samples, as a spreadsheet numbers rows
    // (the header is row 1, the first data row 2).
    std::optional<std::uint64_t> sampleRow;
};

struct CsvImport {
    enum class Outcome {
        Imported,
        CannotRead, // the file cannot be opened or read
        NotText,    // a workbook, a PDF or other binary data: notText says which
        NoHeader,   // no header record with column names
    };
    Outcome outcome = Outcome::Imported;
    std::u16string notText;
    // The table of a new file (its comment line toolMadeBy).
    FieldTable table;
    // For each column whose type was not plain: "name: type (why)".
    std::vector<std::u16string> decisions;
    std::uint64_t dataRows = 0;
    // What was taken for the whole file: the choices given, or the guesses.
    TextEncoding encoding = TextEncoding::Utf8;
    char16_t delimiter = u',';
    DecimalMark decimalMark = DecimalMark::Point;
    DateOrder dateOrder = DateOrder::MonthFirst;
};

// Import of the file at `path`, read through the platform's file reader.
// Its memory does not grow with the file's rows: only each column's state
// is kept. With a `progress`, the bytes read are counted there (a file
// decoded again from its start, as ANSI text, is expected and counted
// twice), and a stopped one ends the import as CannotRead.
[[nodiscard]] CsvImport importCsvFile(const char16_t* path, const ImportChoices& choices = {},
                                      platform::ReadProgress* progress = nullptr);
// The same for a file's bytes in memory.
[[nodiscard]] CsvImport importCsvBytes(std::string_view bytes, const ImportChoices& choices = {});
// The same for a file's text, already decoded.
[[nodiscard]] CsvImport importCsvText(std::u16string_view text, const ImportChoices& choices = {});

// importCsvText's rows: one per header cell, in order. A header cell with
// nothing in it is named "Column" and its number (from 1), or left out
// when its column is empty throughout. No rows when the text has no
// header record.
[[nodiscard]] std::vector<FieldRow> rowsFromCsv(std::u16string_view text);
// importCsvText's table.
[[nodiscard]] FieldTable tableFromCsv(std::u16string_view text);

// The row of a column named `name` whose cells are `values`, in record
// order, the name and the cells already as a line can hold them: the
// column's decision with the file's hints taken from that column alone.
[[nodiscard]] FieldRow guessedRow(const std::u16string& name, const std::vector<std::u16string>& values);

// Where the definitions imported from `csvPath` are offered to be saved:
// the same directory and name with `extension` (no dot) in place of the
// file's own.
[[nodiscard]] WString definitionPathFor(const WString& csvPath, const WString& extension);

} // namespace fielddef::tool
