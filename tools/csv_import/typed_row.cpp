#include "typed_row.h"

#include "definitions/definition_line.h"
#include "platform/text.h"

namespace fielddef::tool {
namespace {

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

FieldRow typedRow(const std::u16string& name, const char16_t* keyword, std::uint32_t length, const std::u16string& sample)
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

} // namespace fielddef::tool
