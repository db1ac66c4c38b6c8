#pragma once
// The tool's own module and the texts of its string tables, one table per
// language (each with its LANGUAGE statement, all inside the one module).
#include "foundation/wstring.h"
#include "open_definitions.h"
#include "row_findings.h"
#include "tool_language.h"

#include <windows.h>

#include <vector>

namespace fielddef::tool {

[[nodiscard]] HINSTANCE toolModule() noexcept;

// The languages of the tool's string tables.
[[nodiscard]] std::vector<LanguageId> toolTextLanguages();

class ToolTexts {
public:
    explicit ToolTexts(LanguageId language) noexcept : language_(language) {}

    [[nodiscard]] LanguageId language() const noexcept { return language_; }
    // The string `id` of the language's table, or of the English one when
    // that table lacks it; empty when neither has it.
    [[nodiscard]] WString text(UINT id) const;
    // The same with its "%1" replaced by `insert`.
    [[nodiscard]] WString text(UINT id, const WString& insert) const;
    // What the grid's verdict column shows of a row: its error (for a
    // dropped line the checker's, "error: ... [rule-id]"), or each of the
    // checker's warnings with its rule id as the checker prints it
    // ("warning: ... [rule-id]"), or OK.
    [[nodiscard]] WString verdict(const RowFindings& row) const;
    // The same in full, as the selected row's verdict under the grid: each
    // warning on a line of its own, its hint on the next.
    [[nodiscard]] WString verdictInFull(const RowFindings& row) const;
    // Warnings in full in that way.
    [[nodiscard]] WString warningsInFull(const std::vector<checker::Finding>& warnings) const;
    // What Open says of the lines of `path` that the reader drops: each by
    // its number and the checker's words for it, the first few of many.
    [[nodiscard]] WString droppedLines(const WString& path, const std::vector<DroppedLine>& lines) const;

private:
    // "warning: " or "error: " and the finding's words and rule id, as the
    // checker prints them.
    [[nodiscard]] WString warning(const checker::Finding& finding) const;
    [[nodiscard]] WString error(const checker::Finding& finding) const;
    [[nodiscard]] static WString withRuleId(const checker::Finding& finding);
    // `shown`, then the finding's hint on a line of its own, when it has one.
    [[nodiscard]] WString withHint(WString shown, const checker::Finding& finding) const;

    LanguageId language_;
};

// A WString as Windows takes it, valid while the string is unchanged.
[[nodiscard]] inline const wchar_t* wide(const WString& text) noexcept
{
    return reinterpret_cast<const wchar_t*>(text.Chars());
}
[[nodiscard]] inline WString fromWide(const wchar_t* text) { return WString(reinterpret_cast<const char16_t*>(text)); }

} // namespace fielddef::tool
