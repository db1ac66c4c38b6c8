#include "truth_values.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace fielddef::tool {
namespace {

constexpr std::array<std::u16string_view, 6> driverWords = {u"1", u"0", u"true", u"false", u"yes", u"no"};

// English, German, French, Italian, Spanish, Portuguese, Polish and Dutch,
// as their spreadsheets write TRUE and FALSE and as people answer; t and f
// as PostgreSQL writes its booleans.
constexpr std::array<std::u16string_view, 19> trueWords = {
    u"1", u"true", u"yes", u"y", u"t", u"wahr", u"ja", u"vrai", u"oui", u"vero", u"s\u00EC",
    u"s\u00ED", u"si", u"verdadero", u"verdadeiro", u"sim", u"tak", u"prawda", u"waar"};
constexpr std::array<std::u16string_view, 16> falseWords = {
    u"0", u"false", u"no", u"n", u"f", u"falsch", u"nein", u"faux", u"non", u"falso", u"n\u00E3o",
    u"nao", u"nie", u"nee", u"onwaar", u"fa\u0142sz"};

char16_t lower(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'))
        return char16_t(c + 0x20);
    if (c == u'\u0141')
        return u'\u0142';
    return c;
}

bool among(std::u16string_view cell, std::span<const std::u16string_view> words)
{
    if (cell.size() > 10)
        return false;
    std::u16string lowered(cell);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    return std::find(words.begin(), words.end(), std::u16string_view(lowered)) != words.end();
}

} // namespace

std::optional<bool> truthValue(std::u16string_view cell)
{
    if (among(cell, trueWords))
        return true;
    if (among(cell, falseWords))
        return false;
    return std::nullopt;
}

bool driverTruthWord(std::u16string_view cell) { return among(cell, driverWords); }

} // namespace fielddef::tool
