// The language packs the product build places beside the driver, every one
// of them: each is accepted, holds exactly the ids of the built-in table
// with a text for each, keeps the placeholder and the structure of the
// browse filter, and is its string table and one small function, needing
// nothing to run.
#include "messages/message_catalog.h"
#include "support/language_packs.h"
#include "support/module_tables.h"
#include "support/wstring_text.h"
#include "messages/resource_module.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using fielddef::MessageId;
using fielddef::ResourceModule;
using fielddef::WString;
using fielddef::testing::textOf;

namespace {

// Blocks 1 to 16 of a string table: far beyond the driver's ids, so that a
// stray id in a pack is seen.
constexpr std::int32_t scannedIds = 256;

// Where the product build puts the packs: beside the driver.
std::string packPath(const std::string& code)
{
    return fielddef::testing::programPath(FIELDDEF_LANGUAGE_PACK_DIR "/fielddef_res_" + code + ".dll");
}

// The entry `id` of a module's string table; empty when it has none.
std::u16string entryOf(fielddef::platform::ModuleHandle module, std::int32_t id)
{
    WString out;
    fielddef::loadStringInto(module, id, out);
    return textOf(out);
}

// The test program carries the driver's own string table.
std::u16string builtIn(std::int32_t id) { return entryOf(GetModuleHandleW(nullptr), id); }

std::vector<std::int32_t> builtInIds()
{
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 0; id < scannedIds; ++id)
        if (!builtIn(id).empty())
            ids.push_back(id);
    return ids;
}

bool takesAnArgument(std::int32_t id)
{
    const MessageId withArgument[] = {MessageId::CannotOpenFile, MessageId::NotADefinitionFile,
                                      MessageId::CannotLoadTool};
    return std::ranges::count(withArgument, MessageId(id)) == 1;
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

class LanguagePack : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(module.load()) << path << " is not accepted"; }

    const std::string pack = GetParam();
    const std::string path = packPath(pack);
    ResourceModule module{fielddef::testing::widen(path).c_str()};
};

} // namespace

TEST_P(LanguagePack, TranslatesEveryMessageOfTheBuiltInTable)
{
    const std::vector<std::int32_t> ids = builtInIds();
    ASSERT_FALSE(ids.empty()) << "the test program carries no built-in table";
    for (std::int32_t id = 0; id < scannedIds; ++id) {
        const std::u16string translated = entryOf(module.module(), id);
        const std::u16string english = builtIn(id);
        if (english.empty()) {
            EXPECT_EQ(translated, u"") << pack << " id " << id << " is not one of the driver's";
            continue;
        }
        EXPECT_FALSE(std::ranges::all_of(translated, WString::IsBlank)) << pack << " id " << id << " is missing or blank";
        EXPECT_NE(translated, english) << pack << " id " << id << " is not translated";
    }
}

TEST_P(LanguagePack, KeepsThePlaceholderWhereTheEnglishHasIt)
{
    for (const std::int32_t id : builtInIds()) {
        const std::u16string translated = entryOf(module.module(), id);
        const std::size_t expected = takesAnArgument(id) ? 1 : 0;
        EXPECT_EQ(count(builtIn(id), u"%1"), expected) << "English id " << id;
        EXPECT_EQ(count(translated, u"%1"), expected) << pack << " id " << id;
        // A "%2", a "% 1" or a full-width "％1" would show as written.
        EXPECT_EQ(count(translated, u"%"), expected) << pack << " id " << id;
        EXPECT_EQ(count(translated, u"\uFF05"), 0u) << pack << " id " << id;
    }
}

TEST_P(LanguagePack, BrowseFilterKeepsItsPatterns)
{
    expectFilterStructure(entryOf(module.module(), std::int32_t(MessageId::BrowseFilter)), pack);
}

TEST_P(LanguagePack, ExportsItsVersionAloneAndImportsNothing)
{
    const fielddef::testing::ModuleTables tables = fielddef::testing::readModuleTables(module.module());
    EXPECT_EQ(tables.exportedFunctions, 1u) << pack;
    EXPECT_EQ(tables.exportedNames, std::vector<std::string>{"GetResDllVersion"}) << pack;
    EXPECT_EQ(tables.importedModules, std::vector<std::string>()) << pack;

    const auto version = reinterpret_cast<DWORD(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module.module()), "GetResDllVersion")));
    ASSERT_NE(version, nullptr) << pack;
    EXPECT_EQ(version(), fielddef::resourceModuleVersion) << pack;
}

INSTANTIATE_TEST_SUITE_P(Product, LanguagePack, ::testing::ValuesIn(fielddef::testing::languagePacks),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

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
