#include "tool_texts.h"

#include "checker_text.h"
#include "messages/message_catalog.h"
#include "resource_ids.h"

namespace fielddef::tool {
namespace {

constexpr UINT stringsPerBlock = 16;

// String resources are stored in blocks of 16 that are numbered from 1: id 413 is in block 413 /
// 16 + 1 = 26, at entry 413 % 16 = 13.
LPCWSTR blockOf(UINT id) { return MAKEINTRESOURCEW(id / stringsPerBlock + 1); }

// Entry `id` of the table in `language`; empty when there is none.
WString stringIn(LanguageId language, UINT id)
{
    const HMODULE module = toolModule();
    const HRSRC found = FindResourceExW(module, RT_STRING, blockOf(id), language);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* entry = static_cast<const WCHAR*>(loaded ? LockResource(loaded) : nullptr);
    if (!entry)
        return WString();
    // A block holds 16 counted strings in a row.
    const WCHAR* const end = entry + SizeofResource(module, found) / sizeof(WCHAR);
    // Each entry is a length and that many characters, with no NUL to look for. An unused id has
    // length 0 and still takes one WCHAR, so id 413 is always 13 steps into its block.
    for (UINT i = 0; i < id % stringsPerBlock && entry < end; ++i)
        entry += 1 + *entry;
    // The first test must come before *entry is read; the second rejects a count that runs past
    // the end of the block.
    if (entry >= end || entry + 1 + *entry > end)
        return WString();
    return WString(reinterpret_cast<const char16_t*>(entry + 1), *entry);
}

BOOL CALLBACK addLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<std::vector<LanguageId>*>(languages)->push_back(language);
    return TRUE;
}

// The checker's words, shown as its reports show them: a control character
// written out, so that a line stays one line.
WString checkerWords(const std::u16string& words)
{
    const std::u16string shown = checker::withVisibleControls(words);
    return WString(shown);
}

} // namespace

HINSTANCE toolModule() noexcept
{
    HMODULE module = nullptr;
    // The address of this function finds the module that holds it, be it a DLL or a program. The
    // reference count stays as it was, so no FreeLibrary is owed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&toolModule), &module);
    return module;
}

std::vector<LanguageId> toolTextLanguages()
{
    // Every table has the title; its block stands for the whole table.
    std::vector<LanguageId> languages;
    // The callback runs before this call returns, so it can be handed the address of a local.
    EnumResourceLanguagesW(toolModule(), RT_STRING, blockOf(IDS_DEFAULT_TITLE), addLanguage, LONG_PTR(&languages));
    return languages;
}

WString ToolTexts::text(UINT id) const
{
    WString text = stringIn(language_, id);
    return text.IsEmpty() && language_ != englishUnitedStates ? stringIn(englishUnitedStates, id) : text;
}

WString ToolTexts::text(UINT id, const WString& insert) const
{
    WString filled = text(id);
    fillPlaceholder1(filled, insert);
    return filled;
}

WString ToolTexts::withRuleId(const checker::Finding& finding)
{
    WString words = checkerWords(finding.message);
    words.Append(u" [");
    for (const char* c = finding.id(); *c; ++c)
        words.PushBack(char16_t(*c)); // rule ids are ASCII
    words.PushBack(u']');
    return words;
}

WString ToolTexts::warning(const checker::Finding& finding) const
{
    return text(IDS_FINDING_WARNING, withRuleId(finding));
}

WString ToolTexts::error(const checker::Finding& finding) const
{
    return text(IDS_FINDING_ERROR, withRuleId(finding));
}

WString ToolTexts::withHint(WString shown, const checker::Finding& finding) const
{
    if (!finding.hint.empty()) {
        shown.PushBack(u'\n');
        shown.Append(text(IDS_FINDING_HINT, checkerWords(finding.hint)));
    }
    return shown;
}

WString ToolTexts::verdict(const RowFindings& row) const
{
    if (row.reason)
        return error(*row.reason);
    if (row.fault != RowFault::None || row.warnings.empty())
        return text(IDS_VERDICT_BASE + UINT(row.fault));
    WString shown;
    for (const checker::Finding& finding : row.warnings) {
        if (!shown.IsEmpty())
            shown.PushBack(u' ');
        shown.Append(warning(finding));
    }
    return shown;
}

WString ToolTexts::verdictInFull(const RowFindings& row) const
{
    if (row.reason)
        return withHint(error(*row.reason), *row.reason);
    return row.fault != RowFault::None || row.warnings.empty() ? verdict(row) : warningsInFull(row.warnings);
}

WString ToolTexts::warningsInFull(const std::vector<checker::Finding>& warnings) const
{
    WString shown;
    for (const checker::Finding& finding : warnings) {
        if (!shown.IsEmpty())
            shown.PushBack(u'\n');
        shown.Append(withHint(warning(finding), finding));
    }
    return shown;
}

WString ToolTexts::droppedLines(const WString& path, const std::vector<DroppedLine>& lines) const
{
    // Enough to see what went wrong, few enough for a message box on a small screen.
    constexpr std::size_t shownLines = 10;
    WString message = text(IDS_DROPPED_LINES, path);
    message.PushBack(u'\n');
    for (std::size_t i = 0; i < lines.size() && i < shownLines; ++i) {
        message.PushBack(u'\n');
        message.Append(text(IDS_DROPPED_LINE, NumberToText(std::int32_t(lines[i].number), 10)));
        message.Append(checkerWords(lines[i].reason));
    }
    if (lines.size() > shownLines) {
        message.PushBack(u'\n');
        message.Append(text(IDS_MORE_DROPPED_LINES, NumberToText(std::int32_t(lines.size() - shownLines), 10)));
    }
    return message;
}

} // namespace fielddef::tool
