#include "csv_records.h"

#include "foundation/wstring.h"

#include <algorithm>

namespace fielddef::tool {
namespace {

constexpr char16_t quote = u'"';
constexpr std::u16string_view excelSeparatorLine = u"sep=";
constexpr char16_t separatorCandidates[] = {u',', u';', u'\t'};
// The most text gathered for the header: a header record longer than that
// (an opening quote never closed) is judged on what came so far.
constexpr std::size_t longestOpening = 1 << 20;

bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

bool blank(std::u16string_view line) { return std::all_of(line.begin(), line.end(), WString::IsBlank); }

// The line at `at`, and whether its line end is there yet.
struct Line {
    std::u16string_view text;
    bool ended;
};

Line lineAt(std::u16string_view text, std::size_t at)
{
    const auto end = std::find_if(text.begin() + std::ptrdiff_t(at), text.end(), isLineEnd);
    return {text.substr(at, std::size_t(end - text.begin()) - at), end != text.end()};
}

std::size_t afterLine(std::u16string_view text, std::size_t at)
{
    std::size_t end = at + lineAt(text, at).text.size();
    if (end < text.size() && text[end] == u'\r')
        ++end;
    if (end < text.size() && text[end] == u'\n')
        ++end;
    return end;
}

// Past the blank lines at `at`; nothing while the last of them may go on.
std::optional<std::size_t> pastBlankLines(std::u16string_view text, std::size_t at, bool atEnd)
{
    while (at < text.size()) {
        const Line line = lineAt(text, at);
        if (!line.ended && !atEnd)
            return std::nullopt;
        if (!blank(line.text))
            return at;
        at = afterLine(text, at);
    }
    return atEnd ? std::optional<std::size_t>(at) : std::nullopt;
}

// The number of fields of the first record of `text` split at `separator`;
// nothing while that record may go on.
std::optional<std::size_t> firstRecordFields(std::u16string_view text, char16_t separator, bool atEnd)
{
    std::optional<std::size_t> fields;
    const RecordSink count = [&fields](CsvFields record) {
        if (!fields)
            fields = record.size();
    };
    CsvFieldSplitter splitter(separator);
    splitter.read(text, count);
    if (atEnd)
        splitter.finish(count);
    return fields;
}

} // namespace

void CsvFieldSplitter::endField()
{
    if (++count_ > fields_.size())
        fields_.emplace_back();
    fields_[count_ - 1].clear();
}

void CsvFieldSplitter::endRecord(const RecordSink& sink)
{
    sink(CsvFields(fields_.data(), count_));
    state_ = State::RecordStart;
}

void CsvFieldSplitter::read(std::u16string_view text, const RecordSink& sink)
{
    const char16_t* at = text.data();
    const char16_t* const end = at + text.size();
    while (at < end) {
        const char16_t c = *at;
        switch (state_) {
        case State::RecordStart:
            if (isLineEnd(c)) { // an empty line, or the LF of a CR LF
                ++at;
                continue;
            }
            count_ = 0;
            endField();
            state_ = State::FieldStart;
            continue;
        case State::FieldStart:
            if (c == quote) {
                state_ = State::Quoted;
                ++at;
                continue;
            }
            state_ = State::Unquoted;
            continue;
        case State::Unquoted: {
            // A run of ordinary characters at once.
            const char16_t* run = at;
            while (run < end && *run != separator_ && !isLineEnd(*run))
                ++run;
            fields_[count_ - 1].append(at, std::size_t(run - at));
            at = run;
            if (at == end)
                continue;
            if (*at == separator_) {
                endField();
                state_ = State::FieldStart;
            } else {
                endRecord(sink);
            }
            ++at;
            continue;
        }
        case State::Quoted: {
            const char16_t* run = std::find(at, end, quote);
            fields_[count_ - 1].append(at, std::size_t(run - at));
            at = run;
            if (at < end) {
                state_ = State::QuoteInQuoted;
                ++at;
            }
            continue;
        }
        case State::QuoteInQuoted:
            if (c == quote) { // "" in quotes: one '"'
                fields_[count_ - 1] += quote;
                state_ = State::Quoted;
                ++at;
            } else {
                state_ = State::Unquoted;
            }
            continue;
        }
    }
}

void CsvFieldSplitter::finish(const RecordSink& sink)
{
    if (state_ != State::RecordStart)
        endRecord(sink);
}

std::optional<char16_t> CsvRecordReader::separator() const
{
    return splitter_ ? std::optional<char16_t>(separator_) : std::nullopt;
}

bool CsvRecordReader::start(bool atEnd)
{
    const std::u16string_view text = opening_;
    std::optional<std::size_t> at = pastBlankLines(text, 0, atEnd);
    if (!at)
        return false;
    const std::u16string_view first = lineAt(text, *at).text;
    std::optional<char16_t> excel;
    if (first.size() == excelSeparatorLine.size() + 1 && first.starts_with(excelSeparatorLine)) {
        excel = first.back();
        if (!(at = pastBlankLines(text, afterLine(text, *at), atEnd)))
            return false;
    }
    separator_ = given_ ? *given_ : excel ? *excel : separatorCandidates[0];
    if (!given_ && !excel) {
        std::size_t mostFields = 0;
        for (const char16_t candidate : separatorCandidates) {
            const std::optional<std::size_t> fields = firstRecordFields(text.substr(*at), candidate, atEnd);
            if (!fields && *at < text.size())
                return false;
            if (fields && *fields > mostFields) {
                separator_ = candidate;
                mostFields = *fields;
            }
        }
    }
    splitter_.emplace(separator_);
    splitter_->read(text.substr(*at), sink_);
    opening_ = std::u16string();
    return true;
}

void CsvRecordReader::read(std::u16string_view text)
{
    if (splitter_) {
        splitter_->read(text, sink_);
        return;
    }
    opening_ += text;
    if (!start(false) && opening_.size() > longestOpening)
        (void)start(true);
}

void CsvRecordReader::finish()
{
    if (!splitter_)
        (void)start(true);
    splitter_->finish(sink_);
}

std::vector<CsvRecord> csvRecords(std::u16string_view text)
{
    std::vector<CsvRecord> records;
    CsvRecordReader reader([&records](CsvFields record) { records.emplace_back(record.begin(), record.end()); });
    reader.read(text);
    reader.finish();
    return records;
}

} // namespace fielddef::tool
