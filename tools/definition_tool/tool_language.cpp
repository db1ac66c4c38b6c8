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

enum class Script { Simplified, Traditional, Unknown };

// Taiwan, Hong Kong and Macao write Traditional characters, the PRC and
// Singapore Simplified ones; the two neutral ids name their script
// (0x0004 Simplified, 0x7C04 Traditional). Any other Chinese id names no
// script, and so gets no Chinese table at all.
constexpr Script scriptOf(LanguageId language)
{
    switch (sublanguageOf(language)) {
    case 0x00:
    case 0x02:
    case 0x04: return Script::Simplified;
    case 0x01:
    case 0x03:
    case 0x05:
    case 0x1F: return Script::Traditional;
    default: return Script::Unknown;
    }
}

constexpr bool sameLanguage(LanguageId a, LanguageId b)
{
    if (primaryOf(a) != primaryOf(b))
        return false;
    return primaryOf(a) != chinese || (scriptOf(a) == scriptOf(b) && scriptOf(a) != Script::Unknown);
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
