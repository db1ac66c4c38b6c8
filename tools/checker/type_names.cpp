#include "type_names.h"

#include "checker_text.h"

#include "definitions/field_keywords.h"

#include <algorithm>
#include <vector>

namespace fielddef::checker {
namespace {

// An entry is reached only when `written` equals what spacedLowerCase returns, so a new entry
// needs single spaces inside it and none at its ends.
struct TypeName {
    const char16_t* written; // lower case, without a length in parentheses
    const char16_t* keyword;
};

// SQL's types (SQL Server, MySQL, PostgreSQL, Oracle) and the column types
// of spreadsheets and desktop databases, each with the keyword that holds
// its values. Names that begin with a keyword are here too: the driver
// takes "timestamp" as a time of day and "longtext" as a whole number.
constexpr TypeName typeNames[] = {
    {u"integer", u"long"},        {u"int", u"long"},          {u"bigint", u"long"},
    {u"mediumint", u"long"},      {u"autonumber", u"long"},   {u"serial", u"long"},
    {u"smallint", u"short"},      {u"tinyint", u"byte"},      {u"bit", u"bool"},
    {u"boolean", u"bool"},        {u"yes/no", u"bool"},       {u"logical", u"bool"},
    {u"double", u"number"},       {u"double precision", u"number"},
    {u"float", u"number"},        {u"real", u"number"},       {u"decimal", u"number"},
    {u"numeric", u"number"},      {u"percent", u"number"},    {u"percentage", u"number"},
    {u"money", u"currency"},      {u"smallmoney", u"currency"},
    {u"text", u"string"},         {u"varchar", u"string"},    {u"varchar2", u"string"},
    {u"nvarchar", u"string"},     {u"nvarchar2", u"string"},  {u"nchar", u"string"},
    {u"char", u"string"},         {u"character", u"string"},  {u"character varying", u"string"},
    {u"char varying", u"string"}, {u"shorttext", u"string"},  {u"short text", u"string"},
    {u"general", u"string"},      {u"hyperlink", u"string"},  {u"uniqueidentifier", u"string"},
    {u"longtext", u"memo"},       {u"long text", u"memo"},    {u"mediumtext", u"memo"},
    {u"ntext", u"memo"},          {u"clob", u"memo"},         {u"nclob", u"memo"},
    {u"timestamp", u"datetime"},  {u"timestamptz", u"datetime"},
    {u"datetime2", u"datetime"},  {u"datetimeoffset", u"datetime"},
    {u"smalldatetime", u"datetime"}, {u"date/time", u"datetime"},
    {u"bytea", u"blob"},          {u"binary", u"blob"},       {u"varbinary", u"blob"},
    {u"image", u"blob"},          {u"longblob", u"blob"},     {u"ole object", u"blob"},
};

struct KeywordMeaning {
    const char16_t* keyword;
    const char16_t* meaning;
};
constexpr KeywordMeaning meanings[] = {
    {u"string", u"a text of a given length"},
    {u"number", u"a floating-point number"},
    {u"currency", u"an amount of money"},
    {u"long", u"a 32-bit whole number"},
    {u"ulong", u"an unsigned 32-bit whole number"},
    {u"short", u"a 16-bit whole number"},
    {u"ushort", u"an unsigned 16-bit whole number"},
    {u"int32", u"a 32-bit whole number"},
    {u"int16", u"a 16-bit whole number"},
    {u"char", u"a 1-byte whole number, not a character"},
    {u"byte", u"an unsigned 1-byte whole number"},
    {u"bool", u"a truth value"},
    {u"datetime", u"a date and time"},
    {u"date", u"a date"},
    {u"time", u"a time of day"},
    {u"memo", u"a text of any length"},
    {u"blob", u"binary data"},
};

// Only the space and the TAB count as blanks; a no-break space stays part of the name and keeps it
// from matching.
bool isBlankUnit(char16_t c) { return c == u' ' || c == u'\t'; }

} // namespace

// The digits must follow the first "(" directly: "varchar(40)" gives 40 and "decimal(10,2)" stops
// at the comma with 10, while "varchar( 40)", "varchar(max)" and "varchar(0)" give nothing. The
// closing parenthesis is not looked for.
std::optional<int> lengthInParentheses(std::u16string_view typeText)
{
    const std::size_t open = typeText.find(u'(');
    if (open == std::u16string_view::npos)
        return std::nullopt;
    int length = 0;
    bool digits = false;
    for (std::size_t at = open + 1; at < typeText.size() && typeText[at] >= u'0' && typeText[at] <= u'9'; ++at) {
        length = std::min(length * 10 + (typeText[at] - u'0'), 1'000'000'000);
        digits = true;
    }
    return digits && length > 0 ? std::optional<int>(length) : std::nullopt;
}

namespace {

// Blanks inside the name made single spaces: "double  precision".
std::u16string spacedLowerCase(std::u16string_view text)
{
    std::u16string out;
    for (const char16_t c : text) {
        if (isBlankUnit(c)) {
            // The test for an empty `out` drops blanks at the start, the other one joins a run of
            // blanks into one space.
            if (!out.empty() && out.back() != u' ')
                out += u' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == u' ')
        out.pop_back();
    return asciiLowerCase(out);
}

// Damerau-Levenshtein distance (with adjacent transpositions): "strnig"
// is one step from "string".
std::size_t editDistance(std::u16string_view a, std::u16string_view b)
{
    // d[i][j] is the number of steps from the first i characters of `a` to the first j of `b`. Row
    // 0 and column 0 stand for the empty beginning, hence one more of each than there are
    // characters.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // In order: a character of `a` left out, one of `b` put in, one replaced (or kept at
            // no cost).
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two neighbours swapped count as one step. For "strnig" and "string", at i = j = 5
            // the pairs "ni" and "in" cross, so d[3][3] + 1 gives 1 where two replacements would
            // give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

// Cuts at "(" alone, so blanks stay: "double precision" remains whole, as the table needs it, and
// "varchar (40)" gives "varchar " with a blank that spacedLowerCase takes off.
std::u16string_view typeBase(std::u16string_view typeText)
{
    return typeText.substr(0, std::min(typeText.find(u'('), typeText.size()));
}

std::optional<MeantType> meantType(std::u16string_view typeText)
{
    const std::u16string written = spacedLowerCase(typeBase(typeText));
    for (const TypeName& name : typeNames)
        if (written == name.written) {
            // Only a string takes its length along: "char(10)" gives string with 10,
            // "decimal(10,2)" gives number with no length.
            const bool isString = std::u16string_view(name.keyword) == u"string";
            return MeantType{name.keyword, isString ? lengthInParentheses(typeText) : std::nullopt};
        }
    return std::nullopt;
}

namespace {

struct Nearest {
    const char16_t* keyword = nullptr;
    std::size_t asNear = 0; // keywords at the same distance
};

Nearest nearestKeywords(std::u16string_view typeText)
{
    const std::u16string written = spacedLowerCase(typeBase(typeText));
    Nearest nearest;
    std::size_t best = 0;
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword) {
        const std::u16string_view candidate(*keyword);
        const std::size_t allowed = candidate.size() <= 4 ? 1 : 2;
        const std::size_t distance = editDistance(written, candidate);
        if (distance > allowed)
            continue;
        if (!nearest.keyword || distance < best) {
            nearest = Nearest{*keyword, 1};
            best = distance;
        } else if (distance == best) {
            ++nearest.asNear;
        }
    }
    return nearest;
}

} // namespace

const char16_t* nearestKeyword(std::u16string_view typeText) { return nearestKeywords(typeText).keyword; }

bool onlyNearestKeyword(std::u16string_view typeText) { return nearestKeywords(typeText).asNear == 1; }

// The comparison is exact, so the keyword must come in lower case; one that is not in the table
// gives an empty text.
std::u16string keywordMeaning(std::u16string_view keyword)
{
    for (const KeywordMeaning& meaning : meanings)
        if (keyword == meaning.keyword)
            return meaning.meaning;
    return {};
}

} // namespace fielddef::checker
