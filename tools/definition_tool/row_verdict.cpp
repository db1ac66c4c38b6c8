#include "row_verdict.h"

#include "checker_text.h"
#include "definitions/definition_grammar.h"
#include "definitions/definition_line.h"
#include "definitions/field_keywords.h"
#include "platform/text.h"

#include <cstdint>

namespace fielddef::tool {
namespace {


// Any character that would cut the line there but `allowed`.
bool hasSeparator(const WString& cell, char16_t allowed = 0)
{
    for (const char16_t* c = cell.Chars(); *c; ++c)
        if (*c != allowed && cutsColumn(*c))
            return true;
    return false;
}

bool allDigits(const WString& text)
{
    for (const char16_t* c = text.Chars(); *c; ++c)
        if (*c < u'0' || *c > u'9')
            return false;
    return true;
}

bool readsBackAsTyped(const LineVerdict& verdict, const FieldRow& row)
{
    if (verdict.kind != LineKind::Field)
        return false;
    const DefinitionLine& read = verdict.accepted;
    if (std::u16string(read.field.name) != std::u16string(row.name.Trimmed()) ||
        read.field.type != keywordToFieldType(row.keyword.View()) ||
        std::u16string(read.sample) != std::u16string(row.sample.Trimmed()))
        return false;
    if (!takesLength(row))
        return true;
    // The reader stops at the first non-digit: "20abc" would come back as 20.
    const WString length = row.length.Trimmed();
    if (!allDigits(length))
        return false;
    std::int64_t count = 0; // a length the reader took fits 32 bits
    for (const char16_t* c = length.Chars(); *c; ++c)
        count = count * 10 + (*c - u'0');
    return stringCharacters(read.field.length) == count;
}

// Where in the row's line the reader's comment begins: the line is the
// trimmed name, a TAB, the keyword, the length, the sample and the trailer.
enum class CommentIn : std::uint8_t { None, Name, Sample, Elsewhere };

CommentIn commentIn(const LineVerdict& verdict, const FieldRow& row)
{
    if (verdict.comment.empty())
        return CommentIn::None;
    const std::size_t at = std::size_t(verdict.comment.data() - verdict.line.data());
    if (at < std::size_t(row.name.Trimmed().Length()))
        return CommentIn::Name;
    const std::size_t sampleEnd = verdict.line.size() - std::size_t(row.trailer.Length());
    const std::size_t sampleStart = sampleEnd - std::size_t(row.sample.Trimmed().Length());
    return at >= sampleStart && at < sampleEnd ? CommentIn::Sample : CommentIn::Elsewhere;
}

// Which cell made the reader drop the line or read it otherwise, in the
// order the reader cuts the columns.
RowFault blame(const LineVerdict& verdict, const FieldRow& row)
{
    if (row.name.Trimmed().IsEmpty())
        return RowFault::EmptyName;
    const CommentIn comment = commentIn(verdict, row);
    if (comment == CommentIn::Name)
        return RowFault::CommentInName;
    if (takesLength(row)) {
        const WString length = row.length.Trimmed();
        if (length.IsEmpty())
            return RowFault::MissingLength;
        if (!allDigits(length))
            return RowFault::LengthNotNumber;
        if (verdict.fault == LineFault::NonPositiveCount)
            return RowFault::NonPositiveLength;
        if (verdict.fault == LineFault::CountTooLarge)
            return RowFault::LengthTooLarge;
    }
    if (comment == CommentIn::Sample)
        return RowFault::CommentInSample;
    return RowFault::ReadDifferently;
}

} // namespace

RowFault judgeRow(const FieldRow& row)
{
    if (isDroppedLine(row) && hasSeparator(row.droppedLine, columnSeparator))
        return RowFault::SeparatorInCell; // its TABs belong to the line; a line break does not
    for (const WString* cell : {&row.name, &row.keyword, &row.sample})
        if (hasSeparator(*cell))
            return RowFault::SeparatorInCell;
    if (takesLength(row) && hasSeparator(row.length))
        return RowFault::SeparatorInCell;
    const WString line = composeLine(row);
    const std::size_t units = std::size_t(line.Length());
    if (!platform::fitsAnsi(line.Chars(), units))
        return RowFault::NotAnsi;
    if (platform::toAnsi(line.Chars(), units).size() > maxDefinitionLineBytes)
        return RowFault::LineTooLong;
    const LineVerdict verdict = checkDefinitionLine(line.View());
    if (isDroppedLine(row))
        return verdict.kind == LineKind::Field ? RowFault::None : RowFault::DroppedLine;
    return readsBackAsTyped(verdict, row) ? RowFault::None : blame(verdict, row);
}

} // namespace fielddef::tool
