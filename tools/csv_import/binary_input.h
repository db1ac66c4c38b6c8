#pragma once
// Files that are no text, given to Import by mistake: a workbook saved as
// .xlsx or .ods (a ZIP archive), an old .xls (an OLE compound file), a
// PDF, or anything else with NUL bytes in text that is not UTF-16.
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

// What the file whose first bytes these are is, in words that follow
// "is" ("a ZIP archive, as an .xlsx or .ods workbook is"); nothing when
// it may be text. `nulsAreText` for UTF-16, whose NULs are text: then only
// the signatures of other formats count.
[[nodiscard]] std::optional<std::u16string> binaryKind(std::string_view firstBytes, bool nulsAreText);

} // namespace fielddef::tool
