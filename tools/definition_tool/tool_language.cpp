#include "tool_language.h"

#include <iterator>

namespace fielddef::tool {
namespace {

constexpr KnownTitle knownTitles[] = {
#include "known_tool_titles.inc"
};

constexpr LanguageId primaryOf(LanguageId language) { return language & 0x3FF; }
constexpr LanguageId sublanguageOf(LanguageId language) { return language >> 10; }

constexpr LanguageId chinese = 0x04;

// Taiwan, Hong Kong and Macao write Traditional characters; the PRC and
// Singapore Simplified ones.
constexpr bool writesTraditional(LanguageId language)
{
    const LanguageId sub = sublanguageOf(language);
    return sub == 0x01 || sub == 0x03 || sub == 0x05;
}

constexpr bool sameLanguage(LanguageId a, LanguageId b)
{
    if (primaryOf(a) != primaryOf(b))
        return false;
    return primaryOf(a) != chinese || writesTraditional(a) == writesTraditional(b);
}

} // namespace

std::span<const KnownTitle> knownToolTitles() noexcept { return knownTitles; }

std::optional<LanguageId> titleLanguage(std::u16string_view title) noexcept
{
    for (const KnownTitle& known : knownTitles)
        if (title == known.title)
            return known.language;
    return std::nullopt;
}

std::optional<LanguageId> tableFor(LanguageId wanted, std::span<const LanguageId> tables) noexcept
{
    for (const LanguageId table : tables)
        if (table == wanted)
            return table;
    for (const LanguageId table : tables)
        if (sameLanguage(table, wanted))
            return table;
    return std::nullopt;
}

LanguageId chooseToolLanguage(std::u16string_view title, LanguageId userInterface,
                              std::span<const LanguageId> tables) noexcept
{
    if (const std::optional<LanguageId> host = titleLanguage(title))
        if (const std::optional<LanguageId> table = tableFor(*host, tables))
            return *table;
    if (const std::optional<LanguageId> table = tableFor(userInterface, tables))
        return *table;
    return englishUnitedStates;
}

} // namespace fielddef::tool
