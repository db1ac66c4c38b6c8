// The tool's text tables inside pmddt32.dll, every language of them: each
// holds exactly the ids of the English table, a text for each, "%1" where
// the English has it, and the file dialog filters' patterns unchanged.
#include "resource_ids.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using Table = std::map<UINT, std::wstring>;

constexpr UINT stringsPerBlock = 16;

HMODULE toolModule()
{
    static const HMODULE module = [] {
        const std::string path = fielddef::testing::programPath(FIELDDEF_DEFINITION_TOOL_DIR "/pmddt32.dll");
        return LoadLibraryExW(std::wstring(path.begin(), path.end()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }();
    return module;
}

BOOL CALLBACK addBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR blocks)
{
    reinterpret_cast<std::set<UINT>*>(blocks)->insert(UINT(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

BOOL CALLBACK addLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<std::set<LANGID>*>(languages)->insert(language);
    return TRUE;
}

std::set<UINT> blocks()
{
    std::set<UINT> found;
    EnumResourceNamesW(toolModule(), RT_STRING, addBlock, LONG_PTR(&found));
    return found;
}

std::set<LANGID> languages()
{
    std::set<LANGID> found;
    for (const UINT block : blocks())
        EnumResourceLanguagesW(toolModule(), RT_STRING, MAKEINTRESOURCEW(block), addLanguage, LONG_PTR(&found));
    return found;
}

// The non-empty entries of the language's table, by id.
Table tableOf(LANGID language)
{
    Table table;
    for (const UINT block : blocks()) {
        const HRSRC found = FindResourceExW(toolModule(), RT_STRING, MAKEINTRESOURCEW(block), language);
        if (!found)
            continue;
        const auto* entry = static_cast<const WCHAR*>(LockResource(LoadResource(toolModule(), found)));
        for (UINT i = 0; i < stringsPerBlock; entry += 1 + *entry, ++i)
            if (*entry)
                table[(block - 1) * stringsPerBlock + i] = std::wstring(entry + 1, *entry);
    }
    return table;
}

std::size_t count(const std::wstring& text, const std::wstring& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// The patterns of a "Description|pattern|...|" filter.
std::wstring patternsOf(const std::wstring& filter)
{
    std::wstring patterns;
    bool pattern = false;
    for (std::size_t at = 0, next; (next = filter.find(L'|', at)) != std::wstring::npos; at = next + 1) {
        if (pattern)
            patterns += filter.substr(at, next - at) + L"|";
        pattern = !pattern;
    }
    return patterns;
}

} // namespace

TEST(ToolTextTables, EveryLanguageHoldsEveryTextOfTheEnglishTable)
{
    ASSERT_NE(toolModule(), nullptr) << "pmddt32.dll not found";
    const std::set<LANGID> found = languages();
    for (const LANGID expected : {0x0409, 0x0407, 0x040C})
        EXPECT_EQ(found.count(expected), 1u) << std::hex << expected;
    const Table english = tableOf(0x0409);
    ASSERT_GT(english.count(IDS_DEFAULT_TITLE), 0u);
    for (const LANGID language : found) {
        const Table table = tableOf(language);
        for (const auto& [id, text] : english) {
            const auto translated = table.find(id);
            ASSERT_NE(translated, table.end()) << "language " << std::hex << language << std::dec << " lacks id " << id;
            EXPECT_FALSE(std::all_of(translated->second.begin(), translated->second.end(), iswspace))
                << "language " << std::hex << language << std::dec << " id " << id;
            EXPECT_EQ(count(translated->second, L"%1"), count(text, L"%1"))
                << "language " << std::hex << language << std::dec << " id " << id;
            EXPECT_EQ(count(translated->second, L"%"), count(text, L"%"))
                << "language " << std::hex << language << std::dec << " id " << id;
        }
        for (const auto& entry : table)
            EXPECT_EQ(english.count(entry.first), 1u)
                << "language " << std::hex << language << std::dec << " id " << entry.first << " is not English";
        for (const UINT filter : {IDS_DEFINITION_FILTER, IDS_CSV_FILTER}) {
            EXPECT_EQ(patternsOf(table.at(filter)), patternsOf(english.at(filter))) << std::hex << language;
            EXPECT_EQ(count(table.at(filter), L"|"), count(english.at(filter), L"|")) << std::hex << language;
        }
        EXPECT_EQ(table.at(IDS_DEFINITION_EXTENSION), L"ttx") << std::hex << language;
    }
}
