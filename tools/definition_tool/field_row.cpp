#include "field_row.h"

#include "definitions/definition_grammar.h"
#include "definitions/field_keywords.h"

namespace fielddef::tool {

bool operator==(const FieldRow& a, const FieldRow& b) noexcept
{
    return a.name.View() == b.name.View() && a.keyword.View() == b.keyword.View() &&
           a.length.View() == b.length.View() && a.sample.View() == b.sample.View() &&
           a.trailer.View() == b.trailer.View() && a.droppedLine.View() == b.droppedLine.View();
}

FieldRow rowForNewField()
{
    FieldRow row;
    row.length = u"20";
    return row;
}

bool takesLength(const FieldRow& row) { return keywordToFieldType(row.keyword.View()) == FT_STRING; }

WString composeLine(const FieldRow& row)
{
    if (isDroppedLine(row))
        return row.droppedLine;
    WString line = row.name.Trimmed();
    line.PushBack(columnSeparator);
    line.Append(row.keyword.Trimmed());
    if (takesLength(row)) {
        line.PushBack(columnSeparator);
        line.Append(row.length.Trimmed());
    }
    // No TAB ends a line without a sample: the reader reads both alike, and
    // a hand-written file has none.
    const WString sample = row.sample.Trimmed();
    if (!sample.IsEmpty()) {
        line.PushBack(columnSeparator);
        line.Append(sample);
    }
    line.Append(row.trailer);
    return line;
}

int keywordPosition(const WString& keyword)
{
    // The dialog fills its type box in this same order, so the index also selects the box's entry.
    const char16_t* const* keywords = fieldKeywords();
    for (int i = 0; keywords[i]; ++i)
        if (keyword.View() == keywords[i])
            return i;
    return -1;
}

const char16_t* keywordFor(FieldType type)
{
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
        if (keywordToFieldType(*keyword) == type)
            return *keyword;
    return nullptr;
}

} // namespace fielddef::tool
