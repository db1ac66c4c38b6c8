/*
 * Reads a DLL's string tables through the resource calls, so a test can ask for each language by
 * its id. The constructor maps the module, blocks() lists its string blocks, and the other queries
 * walk that list again at each call, as nothing is cached. With a null handle Windows would search
 * the running program instead, so callers check loaded() first.
 */
#include "support/tool_text_tables.h"

#include "resource_ids.h"
#include "support/test_data.h"

namespace fielddef::testing {
namespace {

constexpr UINT stringsPerBlock = 16;

BOOL CALLBACK addBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR blocks)
{
    // A block is named by number, and Windows passes that number in the pointer itself.
    reinterpret_cast<std::set<UINT>*>(blocks)->insert(UINT(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

BOOL CALLBACK addLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<std::set<LANGID>*>(languages)->insert(language);
    return TRUE;
}

} // namespace

ToolTextTables::ToolTextTables(const std::string& directory)
{
    const std::string path = programPath(directory + "/pmddt32.dll");
    module_ = LoadLibraryExW(std::wstring(path.begin(), path.end()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

ToolTextTables::~ToolTextTables()
{
    if (module_)
        FreeLibrary(module_);
}

std::set<UINT> ToolTextTables::blocks() const
{
    std::set<UINT> found;
    EnumResourceNamesW(module_, RT_STRING, addBlock, LONG_PTR(&found));
    return found;
}

std::set<LANGID> ToolTextTables::languages() const
{
    std::set<LANGID> found;
    for (const UINT block : blocks())
        EnumResourceLanguagesW(module_, RT_STRING, MAKEINTRESOURCEW(block), addLanguage, LONG_PTR(&found));
    return found;
}

ToolTextTable ToolTextTables::table(LANGID language) const
{
    ToolTextTable table;
    for (const UINT block : blocks()) {
        const HRSRC found = FindResourceExW(module_, RT_STRING, MAKEINTRESOURCEW(block), language);
        // A language may lack a block that another one has.
        if (!found)
            continue;
        const auto* entry = static_cast<const WCHAR*>(LockResource(LoadResource(module_, found)));
        // An entry is a length and that many characters with no terminating null; an empty one is
        // a lone 0 but still uses up its id. Entry 3 of block 2 gets id (2 - 1) * 16 + 3 = 19.
        for (UINT i = 0; i < stringsPerBlock; entry += 1 + *entry, ++i)
            if (*entry)
                table[(block - 1) * stringsPerBlock + i] = std::wstring(entry + 1, *entry);
    }
    return table;
}

LANGID ToolTextTables::titled(const std::wstring& title) const
{
    for (const LANGID language : languages()) {
        const ToolTextTable texts = table(language);
        if (const auto entry = texts.find(IDS_DEFAULT_TITLE); entry != texts.end() && entry->second == title)
            return language;
    }
    return 0;
}

} // namespace fielddef::testing
