#pragma once
// The tool's own module and the texts of its string table.
#include "foundation/wstring.h"
#include "open_definitions.h"
#include "row_verdict.h"

#include <windows.h>

namespace fielddef::tool {

[[nodiscard]] HINSTANCE toolModule() noexcept;

// The string `id` of the tool's string table; empty when it has none.
[[nodiscard]] WString loadText(UINT id);
// The same with its "%1" replaced by `insert`.
[[nodiscard]] WString loadText(UINT id, const WString& insert);
[[nodiscard]] WString verdictText(RowFault fault);
// What Open says of the lines of `path` that the reader drops: each by its
// number and why, the first few of many.
[[nodiscard]] WString droppedLinesText(const WString& path, const std::vector<DroppedLine>& lines);

// A WString as Windows takes it, valid while the string is unchanged.
[[nodiscard]] inline const wchar_t* wide(const WString& text) noexcept
{
    return reinterpret_cast<const wchar_t*>(text.Chars());
}
[[nodiscard]] inline WString fromWide(const wchar_t* text) { return WString(reinterpret_cast<const char16_t*>(text)); }

} // namespace fielddef::tool
