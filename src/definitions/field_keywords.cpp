#include "definitions/field_keywords.h"

#include "foundation/affix.h"

#include <iterator>

namespace fielddef {
namespace {

// Matched as prefixes in this order: "datetime" must come before "date",
// or every DateTime column would read as a date.
constexpr const char16_t* keywordTexts[] = {
    u"string", u"number", u"currency", u"long",     u"ulong", u"short", u"ushort", u"int32", u"int16",
    u"char",   u"byte",   u"bool",     u"datetime", u"date",  u"time",  u"memo",   u"blob",  nullptr,
};
constexpr FieldType keywordTypes[] = {
    FT_STRING, FT_NUMBER, FT_CURRENCY, FT_INT32,    FT_UINT32, FT_INT16, FT_UINT16, FT_INT32, FT_INT16,
    FT_INT8,   FT_UINT8,  FT_BOOL,     FT_DATETIME, FT_DATE,   FT_TIME,  FT_MEMO,   FT_BLOB,
};
static_assert(std::size(keywordTexts) == std::size(keywordTypes) + 1);

// The index of the first keyword the type text begins with, or the count.
std::size_t keywordIndex(const WString& typeText)
{
    std::size_t index = 0;
    for (; keywordTexts[index]; ++index)
        if (StartsWith(typeText, WString(keywordTexts[index]), false))
            break;
    return index;
}

} // namespace

FieldType keywordToFieldType(const WString& typeText)
{
    const std::size_t index = keywordIndex(typeText);
    return index < std::size(keywordTypes) ? keywordTypes[index] : FT_NONE;
}

const char16_t* matchingKeyword(const WString& typeText) { return keywordTexts[keywordIndex(typeText)]; }

const char16_t* const* fieldKeywords() noexcept { return keywordTexts; }

} // namespace fielddef
