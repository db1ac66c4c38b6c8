#pragma once
// The tool's own module and the texts of its string tables, one table per
// language (each with its LANGUAGE statement, all inside the one module).
#include "foundation/wstring.h"
#include "open_definitions.h"
#include "row_verdict.h"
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
    [[nodiscard]] WString verdict(RowFault fault) const;
    // What Open says of the lines of `path` that the reader drops: each by
    // its number and why, the first few of many.
    [[nodiscard]] WString droppedLines(const WString& path, const std::vector<DroppedLine>& lines) const;

private:
    LanguageId language_;
};

// A WString as Windows takes it, valid while the string is unchanged.
[[nodiscard]] inline const wchar_t* wide(const WString& text) noexcept
{
    return reinterpret_cast<const wchar_t*>(text.Chars());
}
[[nodiscard]] inline WString fromWide(const wchar_t* text) { return WString(reinterpret_cast<const char16_t*>(text)); }

} // namespace fielddef::tool
