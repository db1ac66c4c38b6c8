#include "definitions/definition_line.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace fielddef {
namespace {

// The first `unit` from `at` on, or `end`. Lines are searched for ";" end
// to end and their columns for TABs, four units at a time: a lane of the
// word that holds `unit` is zero after the exclusive or, and a zero lane is
// one whose top bit the subtraction sets and the word itself does not. A
// borrow can mark a lane above the first zero too, never one below it, so
// the lowest marked lane is the first `unit`. The units after the last
// whole word are tested one by one.
const char16_t* findUnit(const char16_t* at, const char16_t* end, char16_t unit) noexcept
{
    static_assert(std::endian::native == std::endian::little, "the first unit is the lowest lane of a word");
    constexpr std::uint64_t lowBits = 0x0001000100010001u;
    constexpr std::uint64_t highBits = 0x8000800080008000u;
    constexpr std::size_t unitsPerWord = sizeof(std::uint64_t) / sizeof(char16_t);
    const std::uint64_t pattern = lowBits * unit;
    for (; end - at >= std::ptrdiff_t(unitsPerWord); at += unitsPerWord) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        word ^= pattern;
        if (const std::uint64_t marks = (word - lowBits) & ~word & highBits)
            return at + std::countr_zero(marks) / 16;
    }
    while (at != end && *at != unit)
        ++at;
    return at;
}

const char16_t* skipBlanks(const char16_t* at, const char16_t* end)
{
    while (at != end && WString::IsBlank(*at))
        ++at;
    return at;
}

const char16_t* backOverBlanks(const char16_t* begin, const char16_t* end)
{
    while (end != begin && WString::IsBlank(end[-1]))
        --end;
    return end;
}

std::u16string_view between(const char16_t* begin, const char16_t* end)
{
    return std::u16string_view(begin, std::size_t(end - begin));
}

// Hands out the columns of a line's content one by one, each cut at the
// next TAB and trimmed, and the rest trimmed before the next cut. The
// content arrives trimmed, so a column can end in blanks but not begin
// with them, and what follows a TAB can begin with blanks but not end with
// them.
class Columns {
public:
    explicit Columns(std::u16string_view content) : at_(content.data()), end_(at_ + content.size()) {}

    [[nodiscard]] bool exhausted() const noexcept { return at_ == end_; }

    // Empty once every column is handed out.
    std::u16string_view next() noexcept
    {
        if (exhausted())
            return {};
        const char16_t* const begin = at_;
        const char16_t* const tabAt = findUnit(begin, end_, columnSeparator);
        if (tabAt == end_) {
            at_ = end_;
            return between(begin, end_);
        }
        at_ = skipBlanks(tabAt + 1, end_);
        return between(begin, backOverBlanks(begin, tabAt));
    }

private:
    const char16_t* at_;
    const char16_t* end_;
};

struct CountReading {
    std::int32_t length = 0; // stringByteLength of the count
    LineFault fault = LineFault::None;
};

// The count is read as the C runtime reads an integer (sign, then digits
// up to the first non-digit, none giving 0); the text arrives trimmed.
CountReading readCount(std::u16string_view countText)
{
    if (countText.front() == u'-')
        return {0, LineFault::NonPositiveCount}; // a negative count, or none at all
    if (countText.front() == u'+')
        countText.remove_prefix(1);
    std::int64_t count = 0;
    for (const char16_t c : countText) {
        if (c < u'0' || c > u'9')
            break;
        count = count * 10 + (c - u'0');
        if (count > maxStringCharacters)
            return {0, LineFault::CountTooLarge};
    }
    if (count <= 0)
        return {0, LineFault::NonPositiveCount};
    return {stringByteLength(std::int32_t(count)), LineFault::None};
}

} // namespace

std::u16string_view trimBlanks(std::u16string_view text)
{
    const char16_t* const end = text.data() + text.size();
    const char16_t* const begin = skipBlanks(text.data(), end);
    return between(begin, backOverBlanks(begin, end));
}

LineVerdict checkDefinitionLine(std::u16string_view line)
{
    KeywordMemo keywords;
    return checkDefinitionLine(line, keywords);
}

// The columns are cut as views of the line: only the name and the sample
// that are kept become strings of their own.
LineVerdict checkDefinitionLine(std::u16string_view line, KeywordMemo& keywords)
{
    LineVerdict verdict;
    verdict.line = line;
    // Searched in the converted text, not in the file's bytes: a ";" or TAB
    // byte is not always one in the text. Converting from a double-byte code
    // page takes a lead byte and whatever byte follows it as one character
    // (0x81 0x3B is U+30FB in code page 932, under Wine), so such a byte
    // would start a comment, or cut a column, that the text does not have.
    const char16_t* const lineEnd = line.data() + line.size();
    const char16_t* const commentAt = findUnit(line.data(), lineEnd, commentStart);
    verdict.content = trimBlanks(between(line.data(), commentAt));
    verdict.comment = between(commentAt, lineEnd);
    if (verdict.content.empty()) {
        verdict.kind = commentAt != lineEnd ? LineKind::Comment : LineKind::Blank;
        return verdict;
    }

    const auto drop = [&verdict](LineFault fault) {
        verdict.kind = LineKind::Dropped;
        verdict.fault = fault;
        return verdict;
    };

    Columns columns(verdict.content);
    verdict.name = columns.next();
    // Trimmed at both ends, content with a TAB has text before its first
    // TAB and after it; without one, it is all name.
    if (columns.exhausted())
        return drop(LineFault::NoTab);
    verdict.typeText = columns.next();
    const FieldType type = keywords.typeOf(verdict.typeText);
    if (type == FT_NONE)
        return drop(LineFault::UnknownType);

    std::int32_t length = 0;
    if (type == FT_STRING) {
        verdict.countText = columns.next();
        if (verdict.countText.empty())
            return drop(LineFault::MissingCount);
        const CountReading count = readCount(verdict.countText);
        if (count.fault != LineFault::None)
            return drop(count.fault);
        length = count.length;
    }

    verdict.kind = LineKind::Field;
    const std::u16string_view sample = columns.next(); // what follows a further TAB is ignored
    verdict.accepted = DefinitionLine{FieldDef{WString(verdict.name), type, length}, WString(sample)};
    return verdict;
}

} // namespace fielddef
