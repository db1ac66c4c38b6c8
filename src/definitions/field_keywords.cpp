#include "definitions/field_keywords.h"

#include "foundation/affix.h"

namespace fielddef {
namespace {

struct Keyword {
    const char16_t* text;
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

} // namespace

FieldType keywordToFieldType(const WString& typeText)
{
    for (const Keyword& keyword : keywords)
        if (StartsWith(typeText, WString(keyword.text), false))
            return keyword.type;
    return FT_NONE;
}

} // namespace fielddef
