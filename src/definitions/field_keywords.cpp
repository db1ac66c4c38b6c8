#include "definitions/field_keywords.h"

#include "platform/text.h"

#include <algorithm>

namespace fielddef {
namespace {

struct Keyword {
    std::u16string_view text;
    FieldType type;
};

// Matched as prefixes in this order: "datetime" must come before "date",
// or every DateTime column would read as a date.
constexpr Keyword keywords[] = {
    {u"string", FT_STRING}, {u"number", FT_NUMBER}, {u"currency", FT_CURRENCY}, {u"long", FT_INT32},
    {u"ulong", FT_UINT32},  {u"short", FT_INT16},   {u"ushort", FT_UINT16},     {u"int32", FT_INT32},
    {u"int16", FT_INT16},   {u"char", FT_INT8},     {u"byte", FT_UINT8},        {u"bool", FT_BOOL},
    {u"datetime", FT_DATETIME}, {u"date", FT_DATE}, {u"time", FT_TIME},         {u"memo", FT_MEMO},
    {u"blob", FT_BLOB},
};

constexpr std::size_t longestKeyword =
    std::max_element(std::begin(keywords), std::end(keywords), [](const Keyword& a, const Keyword& b) {
        return a.text.size() < b.text.size();
    })->text.size();

} // namespace

FieldType keywordToFieldType(std::u16string_view typeText)
{
    // The type text's first characters, as many as a keyword has, are
    // collated with it; the keywords are NUL-terminated literals.
    char16_t head[longestKeyword + 1];
    for (const Keyword& keyword : keywords) {
        const std::size_t length = keyword.text.size();
        if (typeText.size() < length)
            continue;
        typeText.copy(head, length);
        head[length] = u'\0';
        if (platform::collateNoCase(head, keyword.text.data()) == 0)
            return keyword.type;
    }
    return FT_NONE;
}

} // namespace fielddef
