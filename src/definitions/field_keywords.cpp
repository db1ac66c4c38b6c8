#include "definitions/field_keywords.h"

#include "platform/text.h"

#include <algorithm>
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
constexpr std::size_t keywordCount = std::size(keywordTypes);
static_assert(std::size(keywordTexts) == keywordCount + 1);

constexpr std::size_t longestKeyword = [] {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < keywordCount; ++i)
        longest = std::max(longest, std::char_traits<char16_t>::length(keywordTexts[i]));
    return longest;
}();

// The index of the first keyword the type text begins with, or the count.
std::size_t keywordIndex(std::u16string_view typeText)
{
    // The type text's first characters, as many as a keyword has, are
    // collated with it, as a prefix test without case does.
    char16_t head[longestKeyword + 1];
    std::size_t index = 0;
    for (; index < keywordCount; ++index) {
        const std::size_t length = std::char_traits<char16_t>::length(keywordTexts[index]);
        if (typeText.size() < length)
            continue;
        typeText.copy(head, length);
        head[length] = u'\0';
        if (platform::collateNoCase(head, keywordTexts[index]) == 0)
            break;
    }
    return index;
}

} // namespace

FieldType keywordToFieldType(std::u16string_view typeText)
{
    const std::size_t index = keywordIndex(typeText);
    return index < keywordCount ? keywordTypes[index] : FT_NONE;
}

const char16_t* matchingKeyword(std::u16string_view typeText) { return keywordTexts[keywordIndex(typeText)]; }

const char16_t* const* fieldKeywords() noexcept { return keywordTexts; }

FieldType KeywordMemo::typeOf(std::u16string_view typeText)
{
    const std::size_t length = typeText.size();
    if (length == 0 || length > longestText)
        return keywordToFieldType(typeText);
    // Placed by the length and the outer units, which tell the texts of a
    // file apart nearly always; the next places take the rest in turn.
    std::size_t at = (length + 3 * typeText.front() + 5 * typeText.back()) % places;
    for (; places_[at].length != 0; at = (at + 1) % places) {
        const Remembered& known = places_[at];
        if (std::u16string_view(known.text, known.length) == typeText)
            return known.type;
    }
    const FieldType type = keywordToFieldType(typeText);
    if (kept_ < textsKept) {
        Remembered& added = places_[at];
        added.length = length;
        typeText.copy(added.text, length);
        added.type = type;
        ++kept_;
    }
    return type;
}

} // namespace fielddef
