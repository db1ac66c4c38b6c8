#pragma once
// The records of a CSV text, read as spreadsheets write them and as
// Python's csv module reads them (RFC 4180 with its common liberties),
// a stretch of text at a time: only the record being read is held.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

using CsvRecord = std::vector<std::u16string>;
// A record's fields as the reader hands them on, valid until the next record.
using CsvFields = std::span<const std::u16string>;
using RecordSink = std::function<void(CsvFields)>;

// A record ends at LF, CR LF or a CR alone. A field that begins with '"'
// is quoted: it runs to the next lone '"', holding separators and line
// breaks as they are, and "" stands for one '"'; anything after the
// closing quote up to the separator is kept too. A '"' anywhere else is
// an ordinary character. Empty lines are no records.
class CsvFieldSplitter {
public:
    explicit CsvFieldSplitter(char16_t separator) : separator_(separator) {}
    // Reads on through `text`, handing each record that ends in it to `sink`.
    void read(std::u16string_view text, const RecordSink& sink);
    // The end of the text: hands on the record it cut short, if any.
    void finish(const RecordSink& sink);

private:
    enum class State { RecordStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };
    void endField();
    void endRecord(const RecordSink& sink);

    char16_t separator_;
    State state_ = State::RecordStart;
    std::vector<std::u16string> fields_; // the first count_ are the record's; the rest keep their room
    std::size_t count_ = 0;
};

// The records of a whole CSV file, the header first, given its text a
// stretch at a time. Lines of nothing but white space before the header
// are skipped. The separator: the one given; otherwise the one character
// of an Excel "sep=" first line (which is no record); otherwise whichever
// of ",", ";" and TAB splits the header record into the most fields, the
// first of them in that order on a tie, so "," when none does.
class CsvRecordReader {
public:
    // `separator`: the one to split at whatever the file suggests.
    explicit CsvRecordReader(RecordSink sink, std::optional<char16_t> separator = std::nullopt)
        : sink_(std::move(sink)), given_(separator) {}
    void read(std::u16string_view text);
    void finish();
    // The separator split at; nothing while the header is not yet whole.
    [[nodiscard]] std::optional<char16_t> separator() const;

private:
    // Finds the separator in the text gathered so far; false while it needs more.
    bool start(bool atEnd);

    RecordSink sink_;
    std::optional<char16_t> given_;
    std::u16string opening_; // the text before the separator is known
    std::optional<CsvFieldSplitter> splitter_;
    char16_t separator_ = 0;
};

// Every record of a whole text, the header first.
[[nodiscard]] std::vector<CsvRecord> csvRecords(std::u16string_view text);

} // namespace fielddef::tool
