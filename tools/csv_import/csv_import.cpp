#include "csv_import.h"

#include "binary_input.h"
#include "cell_text.h"
#include "csv_records.h"
#include "made_by.h"
#include "platform/file_reader.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

constexpr std::u16string_view unnamedColumn = u"Column";

// A file's bytes from its start, a stretch at a time, as often as asked.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Back to the start; false when the file cannot be opened.
    virtual bool restart() = 0;
    // The next stretch, valid until the next call; empty at the end.
    virtual std::string_view next() = 0;
    [[nodiscard]] virtual bool failed() const = 0;
};

class FileBytes final : public ByteSource {
public:
    FileBytes(const char16_t* path, platform::ReadProgress* progress) : path_(path), reader_(progress) {}
    bool restart() override
    {
        reader_.close();
        return reader_.open(path_);
    }
    std::string_view next() override { return reader_.next(); }
    bool failed() const override { return reader_.failed(); }

private:
    const char16_t* path_;
    platform::FileReader reader_;
};

class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    bool restart() override
    {
        at_ = 0;
        return true;
    }
    std::string_view next() override
    {
        const std::string_view stretch = bytes_.substr(at_, platform::FileReader::stretchBytes);
        at_ += stretch.size();
        return stretch;
    }
    bool failed() const override { return false; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The columns of the records handed on: the header's names, then each
// column's guess, fed one record at a time.
class ColumnsOfRecords {
public:
    explicit ColumnsOfRecords(const ImportChoices& choices) : choices_(choices) {}

    void take(CsvFields record)
    {
        ++row_;
        if (!header_) {
            header_ = true;
            for (const std::u16string& cell : record)
                names_.push_back(cellText(cell));
            columns_.assign(names_.size(), ColumnGuess(choices_.sampleRow));
            return;
        }
        ++dataRows_;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            columns_[i].take(i < record.size() ? cellTextIn(record[i], room_) : std::u16string_view(), row_);
    }

    void finish(CsvImport& result, char16_t separator) const
    {
        result.dataRows = dataRows_;
        result.delimiter = separator;
        const FileHints hints = hintsFor(separator);
        result.decimalMark = hints.mark;
        result.dateOrder = hints.order;
        result.table = FieldTable::forNewFile(WString(toolMadeBy));
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            std::u16string name = names_[i];
            if (name.empty()) {
                if (columns_[i].empty())
                    continue;
                name = std::u16string(unnamedColumn) + std::u16string(NumberToText(std::int32_t(i + 1), 10).View());
            }
            ColumnDecision decision = columns_[i].decide(name, hints);
            if (!decision.why.empty() && dataRows_ > 0)
                result.decisions.push_back(std::u16string(decision.row.name.View()) + u": " +
                                           std::u16string(decision.row.keyword.View()) + u" (" + decision.why + u")");
            result.table.add(std::move(decision.row));
        }
        if (result.table.size() == 0)
            result.outcome = CsvImport::Outcome::NoHeader;
    }

private:
    FileHints hintsFor(char16_t separator) const
    {
        FileHints hints;
        const std::u16string separatorSays = separator == u';' ? u"the ';' separator suggests" : u"the ',' separator suggests";
        bool anyPoint = false, anyComma = false, anyDayFirst = false, anyMonthFirst = false;
        for (const ColumnGuess& column : columns_) {
            const auto mark = column.ownMark();
            anyPoint = anyPoint || mark == DecimalMark::Point;
            anyComma = anyComma || mark == DecimalMark::Comma;
            const auto order = column.ownOrder();
            anyDayFirst = anyDayFirst || order == DateOrder::DayFirst;
            anyMonthFirst = anyMonthFirst || order == DateOrder::MonthFirst;
        }
        bool markFromFile = true;
        if (choices_.decimalMark) {
            hints.mark = *choices_.decimalMark;
            hints.markWhy = u"chosen";
        } else if (anyPoint != anyComma) {
            hints.mark = anyComma ? DecimalMark::Comma : DecimalMark::Point;
            hints.markWhy = u"the other columns show";
        } else {
            hints.mark = separator == u';' ? DecimalMark::Comma : DecimalMark::Point;
            hints.markWhy = separatorSays;
            markFromFile = separator == u';';
        }
        hints.orderByDefault = false;
        if (choices_.dateOrder) {
            hints.order = *choices_.dateOrder;
            hints.orderWhy = u"chosen";
        } else if (anyDayFirst != anyMonthFirst) {
            hints.order = anyDayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
            hints.orderWhy = u"the other date columns show";
        } else if (hints.mark == DecimalMark::Comma && markFromFile) {
            hints.order = DateOrder::DayFirst;
            hints.orderWhy = anyComma && !choices_.decimalMark ? u"the decimal commas suggest" : hints.markWhy;
        } else {
            hints.order = DateOrder::MonthFirst;
            hints.orderWhy = u"no value decides it";
            hints.orderByDefault = true;
        }
        return hints;
    }

    const ImportChoices& choices_;
    bool header_ = false;
    std::uint64_t row_ = 0;
    std::uint64_t dataRows_ = 0;
    std::vector<std::u16string> names_;
    std::vector<ColumnGuess> columns_;
    std::u16string room_;
};

enum class Decoded { Whole, NotUtf8, ReadFailed };

// Decodes, splits and guesses from `first` on to the end of `source`.
Decoded importStretches(ByteSource& source, std::string_view first, TextEncoding encoding, bool strictUtf8,
                        const ImportChoices& choices, CsvImport& result)
{
    ColumnsOfRecords columns(choices);
    CsvRecordReader reader([&columns](CsvFields record) { columns.take(record); }, choices.delimiter);
    TextDecoder decoder(encoding, strictUtf8);
    std::u16string text;
    for (std::string_view bytes = first; !bytes.empty(); bytes = source.next()) {
        text.clear();
        if (!decoder.decode(bytes, text))
            return Decoded::NotUtf8;
        reader.read(text);
    }
    if (source.failed())
        return Decoded::ReadFailed;
    text.clear();
    if (!decoder.finish(text))
        return Decoded::NotUtf8;
    reader.read(text);
    reader.finish();
    result.encoding = encoding;
    columns.finish(result, *reader.separator());
    return Decoded::Whole;
}

CsvImport importFrom(ByteSource& source, const ImportChoices& choices)
{
    CsvImport result;
    result.outcome = CsvImport::Outcome::CannotRead;
    if (!source.restart())
        return result;
    std::string_view first = source.next();
    if (source.failed())
        return result;

    std::optional<TextEncoding> encoding = choices.encoding;
    std::size_t mark = 0;
    if (const auto marked = markedEncoding(first)) {
        const bool utf16 = marked->encoding != TextEncoding::Utf8;
        if (!encoding || *encoding == marked->encoding || (utf16 && *encoding == TextEncoding::Utf16LittleEndian)) {
            encoding = marked->encoding;
            mark = marked->markBytes;
        }
    }
    const std::string_view text = first.substr(mark);
    // A workbook's or an archive's signature first: its NULs are no UTF-16.
    if (!encoding && !binaryKind(text, true))
        encoding = unmarkedUtf16(first);
    const bool utf16 = encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
    if (auto kind = binaryKind(text, utf16)) {
        result.outcome = CsvImport::Outcome::NotText;
        result.notText = std::move(*kind);
        return result;
    }
    result.outcome = CsvImport::Outcome::Imported;
    const bool guessed = !encoding;
    Decoded decoded = importStretches(source, first.substr(mark), encoding.value_or(TextEncoding::Utf8), guessed,
                                      choices, result);
    if (decoded == Decoded::NotUtf8) { // so the ANSI code page, from the start
        result = CsvImport();
        if (!source.restart() || (first = source.next(), source.failed()))
            decoded = Decoded::ReadFailed;
        else
            decoded = importStretches(source, first, TextEncoding::Ansi, false, choices, result);
    }
    if (decoded == Decoded::ReadFailed) {
        result = CsvImport();
        result.outcome = CsvImport::Outcome::CannotRead;
    }
    return result;
}

} // namespace

CsvImport importCsvFile(const char16_t* path, const ImportChoices& choices, platform::ReadProgress* progress)
{
    FileBytes source(path, progress);
    return importFrom(source, choices);
}

CsvImport importCsvBytes(std::string_view bytes, const ImportChoices& choices)
{
    MemoryBytes source(bytes);
    return importFrom(source, choices);
}

CsvImport importCsvText(std::u16string_view text, const ImportChoices& choices)
{
    CsvImport result;
    ColumnsOfRecords columns(choices);
    CsvRecordReader reader([&columns](CsvFields record) { columns.take(record); }, choices.delimiter);
    reader.read(text);
    reader.finish();
    columns.finish(result, *reader.separator());
    return result;
}

std::vector<FieldRow> rowsFromCsv(std::u16string_view text)
{
    FieldTable table = tableFromCsv(text);
    std::vector<FieldRow> rows;
    for (std::size_t i = 0; i < table.size(); ++i)
        rows.push_back(table.row(i));
    return rows;
}

FieldTable tableFromCsv(std::u16string_view text) { return importCsvText(text).table; }

FieldRow guessedRow(const std::u16string& name, const std::vector<std::u16string>& values)
{
    ColumnGuess column;
    std::uint64_t row = 1;
    for (const std::u16string& value : values)
        column.take(value, ++row);
    FileHints hints;
    hints.mark = column.ownMark().value_or(DecimalMark::Point);
    hints.order = column.ownOrder().value_or(DateOrder::MonthFirst);
    return column.decide(name, hints).row;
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
