// The language packs the product build places beside the driver: each one
// is accepted and translates every message of the built-in table, keeping
// its placeholder and the structure of the browse filter.
#include "messages/message_catalog.h"
#include "support/wstring_text.h"
#include "messages/resource_module.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using fielddef::ResourceModule;
using fielddef::WString;
using fielddef::testing::textOf;

namespace {

// Where the product build puts the packs: beside the driver.
std::string packPath(const std::string& code)
{
    return fielddef::testing::programPath(FIELDDEF_LANGUAGE_PACK_DIR "/fielddef_res_" + code + ".dll");
}

std::u16string builtIn(std::int32_t id)
{
    WString out;
    fielddef::loadStringInto(GetModuleHandleW(nullptr), id, out);
    return textOf(out);
}

std::size_t count(const std::u16string& haystack, const std::u16string& needle)
{
    std::size_t found = 0;
    for (std::size_t at = haystack.find(needle); at != std::u16string::npos; at = haystack.find(needle, at + 1))
        ++found;
    return found;
}

// Description|pattern|description|pattern| with the patterns unchanged.
void expectFilterStructure(const std::u16string& filter, const std::string& pack)
{
    ASSERT_EQ(count(filter, u"|"), 4u) << pack;
    const std::size_t first = filter.find(u'|');
    const std::size_t second = filter.find(u'|', first + 1);
    const std::size_t third = filter.find(u'|', second + 1);
    EXPECT_EQ(filter.substr(first + 1, second - first - 1), u"*.ttx") << pack;
    EXPECT_EQ(filter.substr(third + 1), u"*.*|") << pack;
    EXPECT_GT(first, 0u) << pack;
    EXPECT_GT(third, second + 1) << pack;
}

class LanguagePack : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(LanguagePack, TranslatesEveryMessage)
{
    const std::string pack = GetParam();
    const std::string path = packPath(pack);
    ResourceModule module(fielddef::testing::widen(path).c_str());
    ASSERT_TRUE(module.load()) << path;

    for (const std::int32_t id : {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        WString translated;
        ASSERT_TRUE(module.loadString(id, translated)) << pack << " id " << id;
        const std::u16string english = builtIn(id);
        EXPECT_NE(textOf(translated), english) << pack << " id " << id << " is not translated";
        EXPECT_EQ(count(textOf(translated), u"%1"), count(english, u"%1")) << pack << " id " << id;
    }
    WString filter;
    module.loadString(14, filter);
    expectFilterStructure(textOf(filter), pack);
    WString none;
    EXPECT_FALSE(module.loadString(2, none)) << pack << " holds only the driver's ids";
}

INSTANTIATE_TEST_SUITE_P(Product, LanguagePack, ::testing::Values("de", "fr"));

TEST(LanguagePackText, NonAsciiCharactersSurviveTheResourceCompiler)
{
    const struct {
        const char* pack;
        std::int32_t id;
        const char16_t* text;
    } cases[] = {
        {"de", 15, u"'%1' ist keine g\u00fcltige Felddefinitionsdatei."},
        {"fr", 16, u"Cr\u00e9er un fichier..."},
    };
    for (const auto& c : cases) {
        const std::string path = packPath(c.pack);
        ResourceModule module(fielddef::testing::widen(path).c_str());
        ASSERT_TRUE(module.load()) << path;
        WString translated;
        module.loadString(c.id, translated);
        EXPECT_EQ(textOf(translated), c.text) << c.pack;
    }
}
