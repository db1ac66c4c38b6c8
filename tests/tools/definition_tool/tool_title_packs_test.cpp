// Every language pack of the driver names its language by the tool title
// it passes: the tool recognises the title each pack holds, as Windows
// reads it from the pack, with the pack's own language.
#include "messages/resource_module.h"
#include "support/language_packs.h"
#include "support/test_data.h"
#include "support/wstring_text.h"
#include "tool_language.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

using namespace fielddef;
using namespace fielddef::tool;

namespace {

constexpr std::int32_t toolTitle = 17;

BOOL CALLBACK firstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found)
{
    *reinterpret_cast<LanguageId*>(found) = language;
    return FALSE;
}

} // namespace

TEST(ToolTitleOfEveryPack, NamesThePacksLanguage)
{
    std::map<std::u16string, LanguageId> firstWithTitle; // zh_sg shares zh_cn's title, zh_hk zh_tw's
    for (const char* pack : fielddef::testing::languagePacks) {
        const std::string path = fielddef::testing::programPath(FIELDDEF_LANGUAGE_PACK_DIR "/fielddef_res_" +
                                                                std::string(pack) + ".dll");
        ResourceModule module(fielddef::testing::widen(path).c_str());
        ASSERT_TRUE(module.load()) << path;
        WString title;
        module.loadString(toolTitle, title);
        LanguageId language = 0;
        EnumResourceLanguagesW(static_cast<HMODULE>(module.module()), MAKEINTRESOURCEW(6),
                               MAKEINTRESOURCEW(toolTitle / 16 + 1), firstLanguage, LONG_PTR(&language));
        const std::u16string text = fielddef::testing::textOf(title);
        const LanguageId expected = firstWithTitle.try_emplace(text, language).first->second;
        EXPECT_EQ(titleLanguage(text), std::optional<LanguageId>(expected)) << pack;
    }
}
