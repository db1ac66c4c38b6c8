// The tool's text tables inside pmddt32.dll, every language of them: each
// holds exactly the ids of the English table, a text for each, "%1" and the
// line breaks where the English has them, the file dialog filters' patterns
// unchanged, and for the dialogs' controls an accelerator where the English
// has one, never the same for two controls of one dialog, and "..." on the
// buttons that open a dialog.
#include "database_resource_ids.h"
#include "import_options_resource_ids.h"
#include "resource_ids.h"
#include "support/tool_text_tables.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

using fielddef::testing::ToolTextTable;

namespace {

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

// The letter after the "&" of a control's text, as Windows matches it
// (case-insensitively); 0 for none.
wchar_t acceleratorOf(const std::wstring& text)
{
    const std::size_t at = text.find(L'&');
    if (at == std::wstring::npos || at + 1 >= text.size())
        return 0;
    return wchar_t(reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(ULONG_PTR(text[at + 1])))));
}

// The control texts of the tool's dialog, and those of From Database's and
// Import Options', whose accelerators are their own.
enum class Dialog { Tool, Database, ImportOptions };

std::optional<Dialog> dialogOf(UINT id)
{
    if (id >= IDS_CONTROL_BASE)
        return Dialog::Tool;
    if (id >= IDS_DATABASE_CONTROL_BASE && id < IDS_DATABASE_CONTROL_BASE + (IDC_DATABASE_END - IDC_DATABASE_BASE))
        return Dialog::Database;
    if (id >= IDS_IMPORT_CONTROL_BASE && id < IDS_IMPORT_CONTROL_BASE + (IDC_IMPORT_OPTIONS_END - IDC_IMPORT_OPTIONS_BASE))
        return Dialog::ImportOptions;
    return std::nullopt;
}

} // namespace

TEST(ToolTextTables, EveryLanguageHoldsEveryTextOfTheEnglishTable)
{
    const fielddef::testing::ToolTextTables tables(FIELDDEF_DEFINITION_TOOL_DIR);
    ASSERT_TRUE(tables.loaded()) << "pmddt32.dll not found";
    const ToolTextTable english = tables.table(0x0409);
    ASSERT_GT(english.count(IDS_DEFAULT_TITLE), 0u);
    for (const LANGID language : tables.languages()) {
        SCOPED_TRACE(::testing::Message() << "language " << std::hex << language);
        const ToolTextTable table = tables.table(language);
        std::map<std::pair<Dialog, wchar_t>, UINT> accelerators;
        for (const auto& [id, text] : english) {
            const auto translated = table.find(id);
            ASSERT_NE(translated, table.end()) << "lacks id " << id;
            const std::wstring& own = translated->second;
            EXPECT_FALSE(std::all_of(own.begin(), own.end(), iswspace)) << "id " << id;
            for (const wchar_t* part : {L"%1", L"%", L"\n"})
                EXPECT_EQ(count(own, part), count(text, part)) << "id " << id;
            const std::optional<Dialog> dialog = dialogOf(id);
            if (!dialog)
                continue;
            EXPECT_EQ(own.ends_with(L"..."), text.ends_with(L"...")) << "id " << id << ": the ellipsis";
            EXPECT_EQ(count(own, L"&"), count(text, L"&")) << "id " << id << ": the accelerator";
            if (const wchar_t letter = acceleratorOf(own)) {
                const auto [first, fresh] = accelerators.try_emplace({*dialog, letter}, id);
                EXPECT_TRUE(fresh) << "ids " << first->second << " and " << id << " share an accelerator";
            }
        }
        for (const auto& entry : table)
            EXPECT_EQ(english.count(entry.first), 1u) << "id " << entry.first << " is not English";
        for (const UINT filter : {IDS_DEFINITION_FILTER, IDS_CSV_FILTER}) {
            EXPECT_EQ(patternsOf(table.at(filter)), patternsOf(english.at(filter)));
            EXPECT_EQ(count(table.at(filter), L"|"), count(english.at(filter), L"|"));
        }
        EXPECT_EQ(table.at(IDS_DEFINITION_EXTENSION), L"ttx");
    }
}
