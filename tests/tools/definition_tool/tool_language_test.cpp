// The tool's language: the host's, named by the title the driver passes,
// else the user interface's, else English.
#include "tool_language.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fielddef::tool;

namespace {

// Windows language ids: the low ten bits name the language, the rest the region or script. 0x0C0C
// and 0x040C both end in 0x00C, French, so Canadian French can use the French table. All the
// Chinese ids end in 0x004, so that part alone cannot tell the scripts apart.
constexpr LanguageId german = 0x0407, french = 0x040C, canadianFrench = 0x0C0C, austrianGerman = 0x0C07,
                     spanish = 0x0C0A, japanese = 0x0411, chinesePrc = 0x0804, chineseSingapore = 0x1004,
                     chineseTaiwan = 0x0404, chineseHongKong = 0x0C04, chineseMacao = 0x1404,
                     chineseSimplified = 0x0004, chineseTraditional = 0x7C04, chineseOfNoScript = 0x1804;

} // namespace

TEST(ToolLanguage, TheTitleFirstThenTheUserInterfaceThenEnglish)
{
    // No Spanish or Japanese table is offered, so the cases with those languages must fall through
    // to the next choice.
    const std::vector<LanguageId> tables = {englishUnitedStates, german, french};
    // Title and user interface differ in most cases, so the chosen id shows which of them decided.
    // The lower-case English title with a German interface gives German, which proves that case
    // matters in the match. The Spanish title decides nothing without its table, and the French
    // interface is used instead.
    struct Case {
        const char* label;
        std::u16string title;
        LanguageId userInterface;
        LanguageId chosen;
    } cases[] = {
        {"a German title", u"Datenbank-Definitionswerkzeug", englishUnitedStates, german},
        {"the title before the user interface", u"Outil de d\u00E9finition de base de donn\u00E9es", german, french},
        {"the English title is the host's language too", u"Database Definition Tool", french, englishUnitedStates},
        {"an unknown title", u"Definitions", french, french},
        {"an empty title", u"", austrianGerman, german},
        {"a title the driver has in no other case", u"database definition tool", german, german},
        {"a user interface of another region", u"Definitions", canadianFrench, french},
        {"a language the tool has no table for", u"Definitions", spanish, englishUnitedStates},
        {"a title of such a language", u"Herramienta de definici\u00F3n de bases de datos", french, french},
        {"both of such languages", u"Herramienta de definici\u00F3n de bases de datos", japanese, englishUnitedStates},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseToolLanguage(c.title, c.userInterface, tables), c.chosen) << c.label;
}

// English is preferred to the wrong Chinese script. Where both Chinese tables are offered, the one
// of the wrong script stands first, so a search that took the first table of the same language
// would fail. For Hong Kong the PRC table comes before the Taiwan one that must be chosen.
TEST(ToolLanguage, ChineseIsNeverShownInTheOtherScript)
{
    struct Case {
        const char* label;
        std::vector<LanguageId> tables;
        LanguageId userInterface;
        LanguageId chosen;
    } cases[] = {
        {"Hong Kong writes Traditional", {englishUnitedStates, chinesePrc, chineseTaiwan}, chineseHongKong,
         chineseTaiwan},
        {"Singapore writes Simplified", {englishUnitedStates, chineseTaiwan, chinesePrc}, chineseSingapore, chinesePrc},
        {"Macao writes Traditional", {englishUnitedStates, chinesePrc, chineseTaiwan}, chineseMacao, chineseTaiwan},
        {"the neutral Simplified", {englishUnitedStates, chineseTaiwan, chinesePrc}, chineseSimplified, chinesePrc},
        {"the neutral Traditional", {englishUnitedStates, chinesePrc, chineseTaiwan}, chineseTraditional,
         chineseTaiwan},
        {"an id that names no script", {englishUnitedStates, chinesePrc, chineseTaiwan}, chineseOfNoScript,
         englishUnitedStates},
        {"no table in the script", {englishUnitedStates, chinesePrc}, chineseTaiwan, englishUnitedStates},
    };
    // The title "Definitions" names no language, which leaves the decision to the user interface.
    for (const Case& c : cases)
        EXPECT_EQ(chooseToolLanguage(u"Definitions", c.userInterface, c.tables), c.chosen) << c.label;
    // A title can pick the script as well: the interface is English and the PRC table comes first,
    // yet the Taiwan table is chosen.
    EXPECT_EQ(chooseToolLanguage(u"\u8CC7\u6599\u5EAB\u5B9A\u7FA9\u5DE5\u5177", englishUnitedStates,
                                 std::vector<LanguageId>{englishUnitedStates, chinesePrc, chineseTaiwan}),
              chineseTaiwan)
        << "the Traditional title";
}

TEST(ToolLanguage, KnownTitlesBeginWithTheBuiltInEnglish)
{
    // Must stop the test on an empty list, because front() below needs an element.
    ASSERT_FALSE(knownToolTitles().empty());
    EXPECT_EQ(knownToolTitles().front().language, englishUnitedStates);
    EXPECT_EQ(std::u16string(knownToolTitles().front().title), u"Database Definition Tool");
}
