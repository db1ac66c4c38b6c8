// Every language pack of the driver names its language by the tool title
// it passes: the tool recognises the title each pack holds, as Windows
// reads it from the pack, with the pack's own language, and answers it
// with a table of its own whose title is that same title, so in the
// pack's language and script.
#include "messages/resource_module.h"
#include "support/language_packs.h"
#include "support/test_data.h"
#include "support/tool_text_tables.h"
#include "support/wstring_text.h"
#include "tool_language.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

constexpr std::int32_t toolTitle = 17;

BOOL CALLBACK firstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found)
{
    *reinterpret_cast<LanguageId*>(found) = language;
    return FALSE;
}

struct PackTitle {
    const char* pack;
    LanguageId language; // of the pack's string table
    std::u16string title;
};

// The tool title of every pack, as Windows reads it from the pack.
std::vector<PackTitle> packTitles()
{
    std::vector<PackTitle> titles;
    for (const char* pack : fielddef::testing::languagePacks) {
        const std::string path = fielddef::testing::programPath(FIELDDEF_LANGUAGE_PACK_DIR "/fielddef_res_" +
                                                                std::string(pack) + ".dll");
        ResourceModule module(fielddef::testing::widen(path).c_str());
        EXPECT_TRUE(module.load()) << path;
        WString title;
        module.loadString(toolTitle, title);
        LanguageId language = 0;
        EnumResourceLanguagesW(static_cast<HMODULE>(module.module()), MAKEINTRESOURCEW(6),
                               MAKEINTRESOURCEW(toolTitle / 16 + 1), firstLanguage, LONG_PTR(&language));
        titles.push_back({pack, language, fielddef::testing::textOf(title)});
    }
    return titles;
}

} // namespace

TEST(ToolTitleOfEveryPack, NamesThePacksLanguage)
{
    std::map<std::u16string, LanguageId> firstWithTitle; // zh_sg shares zh_cn's title, zh_hk zh_tw's
    for (const PackTitle& pack : packTitles()) {
        const LanguageId expected = firstWithTitle.try_emplace(pack.title, pack.language).first->second;
        EXPECT_EQ(titleLanguage(pack.title), std::optional<LanguageId>(expected)) << pack.pack;
    }
}

TEST(ToolTitleOfEveryPack, GetsATableOfThePacksLanguageUnderThatTitle)
{
    const fielddef::testing::ToolTextTables tables(FIELDDEF_DEFINITION_TOOL_DIR);
    ASSERT_TRUE(tables.loaded()) << "pmddt32.dll not found";
    const std::set<LANGID> found = tables.languages();
    const std::vector<LanguageId> languages(found.begin(), found.end());
    for (const PackTitle& pack : packTitles()) {
        const std::wstring title(pack.title.begin(), pack.title.end());
        EXPECT_NE(tables.titled(title), 0) << pack.pack << ": no table has the pack's title";
        EXPECT_EQ(chooseToolLanguage(pack.title, englishUnitedStates, languages), tables.titled(title)) << pack.pack;
        EXPECT_EQ(tableFor(pack.language, languages), std::optional<LanguageId>(tables.titled(title)))
            << pack.pack << ": the pack's language by the user interface";
    }
}
