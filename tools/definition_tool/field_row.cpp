#include "field_row.h"

#include "definitions/field_keywords.h"

namespace fielddef::tool {

bool takesLength(const FieldRow& row) { return keywordToFieldType(row.keyword.View()) == FT_STRING; }

WString composeLine(const FieldRow& row)
{
    WString line = row.name.Trimmed();
    line.PushBack(u'\t');
    line.Append(row.keyword.Trimmed());
    if (takesLength(row)) {
        line.PushBack(u'\t');
        line.Append(row.length.Trimmed());
    }
    line.PushBack(u'\t');
    line.Append(row.sample.Trimmed());
    return line;
}

int keywordPosition(const WString& keyword)
{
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
